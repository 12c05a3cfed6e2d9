/*
 * Starts an idol on the motion her mode calls for and then drives her body and face animators
 * together. A motion is a pair of controllers, body first and face second, looked up by path in
 * the animation list; it is stored first and handed to the two players in a second step.
 * SetupAnimator has to have bound the players before that, and the list has to be filled, or the
 * lookup yields null. Wherever a motion is put on here, ResetScale comes before it and ApplyScale
 * after it.
 */
#include "core/names/animator_names.h"
#include "core/scene/frame_wait_utils.h"
#include "core/sequence.h"
#include "model3d/idol/attachable_model.h"
#include "model3d/idol/idol_model.h"
#include "platform/input/input.h"
#include "platform/scene/random.h"

namespace kelm {

// A mode that has no case here leaves her without a motion. CostumeEdit is the home setup with a
// gaze controller on top.
void IdolModel::SetupMotion() {
    switch (m_createParam->Mode) {
    case Mode::Live: SetupForLive(); break;
    case Mode::Home: SetupForHomeScane(); break;
    case Mode::CostumeEdit:
        SetupForHomeScane();
        SetupGazeController();
        break;
    case Mode::MotionViewer: SetupForMotionViewer(); break;
    case Mode::AppealViewer: SetupForAppealViewer(); break;
    case Mode::VrScene: SetupForVrScene(); break;
    }
}

void IdolModel::SetupForLive() {
    ResetScale();
    SetMainAnimation(m_createParam->GetMusicMotionMst());
    // Only looks the pair up and stores it, so the main motion is still the one applied next. A
    // missing row throws here, during setup.
    SetAppealResultMotion();
    ApplyMainAnimation();
    ApplyScale();
    DestroyUnusedBones();
}

void IdolModel::SetupForHomeScane() {
    ResetScale();
    ApplyBasicMotion();
    ApplyScale();
    CreateBasicAnimManager();
}

void IdolModel::SetupForMotionViewer() {
    ResetScale();
    ApplyTposeMotion();
    ApplyScale();
}

void IdolModel::SetupForAppealViewer() {
    ResetScale();
    ApplyTposeMotion();
    SetAppealResultMotion();
    ApplyScale();
}

void IdolModel::SetupForVrScene() {
    ResetScale();
    ApplyMainMotion(m_createParam->InitialMotionMst);
    ApplyScale();
}

void IdolModel::SetupGazeController() {
    m_gazeController = New<kelm::GazeController>(m_bones);
}

void IdolModel::ApplyBasicMotion() {
    ApplyMainMotion(m_createParam->GetBasicMotionMst());
}

void IdolModel::ApplyTposeMotion() {
    ApplyMainMotion(CharaMotionTable::FindAtMotionType(MOTION_TYPE::TPOSE));
}

void IdolModel::SetAppealResultAnimation(const Ptr<CharaMotionMst>& mst) {
    m_appealResultAnimation = Controllers(mst);
}

void IdolModel::SetAppealResultMotion() {
    SetAppealResultAnimation(m_createParam->GetAppealResultUniqueMotionMst());
}

void IdolModel::SetupAnimator() {
    // The renderer's animators are bound by path and never culled, so there is no avatar or culling to set.
    m_animPlayer = {
        AnimatorPlayer(Name(), SafeGetComponent<Animator>()),
        AnimatorPlayer(Name(), m_faceObject ? m_faceObject->SafeGetComponent<Animator>() : nullptr)};
    // Both stored motions are emptied along with the new players, so a setup has to run again
    // before ApplyMainAnimation has controllers to hand out.
    m_mainAnimation = {};
    m_appealResultAnimation = {};
}

void IdolModel::CleanupAnimations() {
    // The events go while the manager still exists. The check is needed because only the home
    // setup, which CostumeEdit shares, creates a manager.
    if (m_basicAnimMngr) ClearBasicMotionEvent();
    m_basicAnimMngr = nullptr;
    m_animationList = nullptr;
    m_mainAnimation = {};
    m_appealResultAnimation = {};
    m_animPlayer = {};
}

void IdolModel::CreateBasicAnimManager() {
    // The manager is given the body's animator alone, although PlayBasicMotion sets its parameters
    // on both.
    m_basicAnimMngr = New<BasicAnimManager>(GetAnimatorPlayer(AnimationType::Body).GetAnimator());
}

// Null stands both for a list that is not there and for a path that is not in it; neither throws.
Ptr<AnimatorController> IdolModel::GetAnimation(string_view path) const {
    if (!m_animationList) return nullptr;
    const auto found = m_animationList->find(path);
    return found == m_animationList->end() ? nullptr : found->second;
}

// Only a missing row is an error. A row whose body or face path finds nothing gives a pair with a
// null in that place.
IdolModel::Motion IdolModel::Controllers(const Ptr<CharaMotionMst>& mst) const {
    if (!mst) Throw(ErrorKind::InvalidData, "chara_motion lacks a motion that {} needs", Name());
    return {GetAnimation(mst->BodyPath()), GetAnimation(mst->FacePath())};
}

void IdolModel::Restart(const Motion& motion) {
    // Slot i of the motion goes to player i, so the pair and the players must keep the same order,
    // body before face.
    for (size_t i = 0; i < motion.size(); ++i) m_animPlayer[i].SetAnimation(motion[i]);
}

void IdolModel::ResetAnimatorControllers() {
    ResetAnimatorController(AnimationType::Body);
    ResetAnimatorController(AnimationType::Face);
}

void IdolModel::ApplyMainAnimation() {
    Restart(m_mainAnimation);
}

void IdolModel::ApplyMainMotion(const Ptr<CharaMotionMst>& mst) {
    SetMainAnimation(mst);
    ApplyMainAnimation();
}

// Both players start at the same time; the body's delay from PlayLiveAnimationFirst is not applied
// here.
void IdolModel::PlayAnimation(i32 hash, float startTime, bool resetSpringBone) {
    for (AnimatorPlayer& player : m_animPlayer) player.Play(hash, startTime);
    if (resetSpringBone) ResetSpringBones();
}

void IdolModel::PlayLiveAnimationFirst(bool isAll) {
    if (!isAll) {
        // Cleared before the call, because PlayLiveAnimation subtracts it from the body's time.
        m_delayAnimationTime = 0;
        return PlayLiveAnimation(0, false);
    }
    GetAnimatorPlayer(AnimationType::Face).Play(AnimatorHash::MainState, 0);
    // Holds the body back by a small random time while the face starts at once, so idols started
    // together do not move in step. A draw of 3 gives 3 * 0.25 * 0.1 = 0.075 seconds. The value is
    // kept for later calls of PlayLiveAnimation.
    m_delayAnimationTime = static_cast<float>(Random::Range(0, 5)) * 0.25f * 0.1f;
    FrameWaitUtils::CallWaitForSeconds(
        this, m_delayAnimationTime,
        Weak(this, [this] { GetAnimatorPlayer(AnimationType::Body).Play(AnimatorHash::MainState, 0); }));
}

void IdolModel::PlayLiveAnimation(float time, bool resetSpringBone) {
    // Keeps the body as far behind the face as it was at the start: with a delay of 0.075, time 10
    // puts the face at 10 and the body at 9.925.
    GetAnimatorPlayer(AnimationType::Body).Play(AnimatorHash::MainState, time - m_delayAnimationTime);
    GetAnimatorPlayer(AnimationType::Face).Play(AnimatorHash::MainState, time);
    if (resetSpringBone) ResetSpringBones();
}

// Brings her back from an appeal into the running song. It hides supporters and enemies again,
// which PlayAppealAnimation had switched on, seeks to the music's time instead of starting over,
// and shows the held object again.
void IdolModel::ReturnMainAnimation(float musicTime) {
    SetActive(!IsSupporterOrEnemy());
    MoveToInitialPosition();
    ResetAnimatorControllers();
    ResetScale();
    ApplyMainAnimation();
    PlayLiveAnimation(musicTime, true);
    ApplyScale();
    if (m_holdingObjectModel) m_holdingObjectModel->SetVisiblity(true);
}

void IdolModel::PlayAppealAnimation(Ptr<AnimatorController> bodyAnimation,
                                    Ptr<AnimatorController> faceAnimation) {
    // She may be inactive at this point, since ReturnMainAnimation switches supporters and enemies
    // off.
    SetActive(true);
    MoveToZeroPosition();
    ResetAnimatorControllers();
    ResetScale();
    SetAnimation(AnimationType::Body, std::move(bodyAnimation));
    SetAnimation(AnimationType::Face, std::move(faceAnimation));
    PlayAnimation(AnimatorHash::MainState, 0, true);
    ApplyScale();
}

void IdolModel::PlayAppealAnimation(const Ptr<CharaMotionMst>& mst) {
    // Looked up before anything changes, so a missing row throws while she is still in her
    // previous motion.
    const auto [body, face] = Controllers(mst);
    PlayAppealAnimation(body, face);
    if (m_holdingObjectModel) m_holdingObjectModel->SetVisiblity(false);
}

// A position without a pose of its own takes the pose of position 0. If that is missing too,
// Controllers throws.
void IdolModel::PlayAppealResultAnimation(int position) {
    const Ptr<CharaMotionMst> pose = IdolModelCreateParameter::GetAppealResultMotionMst(position);
    PlayAppealAnimation(pose ? pose : IdolModelCreateParameter::GetAppealResultMotionMst(0));
}

float IdolModel::GetMainAnimationLength(AnimationType type) const {
    // Throws for a type without a main motion, or one without a clip.
    return m_mainAnimation.at(static_cast<size_t>(type))->FirstClip()->Length();
}

float IdolModel::GetMainAnimationTime(AnimationType type, int layerIndex) {
    // The clamp makes a time past the end read as the end. The length is the body's for either
    // type: a face at 0.5 with a body clip of 120 seconds gives 60.
    return std::clamp(GetMainAnimationNomralizedTime(type, layerIndex), 0.0f, 1.0f) *
           GetMainAnimationLength(AnimationType::Body);
}

void IdolModel::SetAnimationSpeed(float speed) {
    for (AnimatorPlayer& player : m_animPlayer) player.GetAnimator()->SetSpeed(speed);
}

void IdolModel::SetIsIgnoreTimeScale(bool ignore) {
    for (AnimatorPlayer& player : m_animPlayer) player.SetEnableUnscaledGameTime(ignore);
}

// The spring managers are switched along with the animators, so that hair and clothes run on the
// same clock as the motion. A manager she does not have is skipped.
void IdolModel::SetEnableUnscaledTime(bool enable) {
    SetIsIgnoreTimeScale(enable);
    for (const Ref<SpringManager>& manager :
         {m_hairSpringManager, m_breastSpringManager, m_skirtSpringManager})
        if (manager) manager->SetEnableUnscaledDeltaTime(enable);
}

// Needs the manager from CreateBasicAnimManager. The old events are cleared first, so a callback
// of the previous motion cannot fire for this one, and the new callbacks are in place before the
// animator parameters change.
void IdolModel::PlayBasicMotion(IDOL_BASIC_MOTION_TYPE type, bool instant, Action<> loopOnEnter,
                                Action<> endOnExit) {
    m_basicAnimMngr->ClearAllEvent();
    BasicAnimState& state = m_basicAnimMngr->GetAnim(type);
    state.SetLoopStateOnEnter(std::move(loopOnEnter));
    state.SetEndStateOnExit(std::move(endOnExit));
    for (AnimatorPlayer& player : m_animPlayer) {
        player.GetAnimator()->SetBool(AnimatorHash::ParamInstant, instant);
        player.GetAnimator()->SetInteger(AnimatorHash::ParamMotionId, static_cast<int>(type));
    }
    ClearBreakLooping();
    ResetSpringBones();
}

// Plays at once, without a loop callback; `onCompleted` runs when the motion's end state is left.
void IdolModel::PlayDressUpMotion(Action<> onCompleted) {
    PlayBasicMotion(IDOL_BASIC_MOTION_TYPE::DRESSUP, true, {}, std::move(onCompleted));
}

void IdolModel::SetBreak(bool value) {
    for (AnimatorPlayer& player : m_animPlayer)
        player.GetAnimator()->SetBool(AnimatorHash::ParamBreak, value);
}

bool IdolModel::GetShiftKey() {
    return Input::IsKeyHeld(HeldKey::LeftShift) || Input::IsKeyHeld(HeldKey::RightShift);
}

// Does nothing unless a Shift is held. Left Shift with C plays JOY instantly, while right Shift
// with C plays it with the instant flag off.
void IdolModel::AnimationTest() {
    if (!GetShiftKey()) return;
    using enum IDOL_BASIC_MOTION_TYPE;
    // With the left Shift the others cut in; the dress-up and the results are always shown from their start.
    const bool isLeftShift = Input::IsKeyHeld(HeldKey::LeftShift);
    static constexpr std::pair<Key, IDOL_BASIC_MOTION_TYPE> MOTIONS[] = {
        {Key::Z, IDLE},  {Key::X, DRESSUP},  {Key::C, JOY}, {Key::V, ANGER}, {Key::B, SAD},
        {Key::N, HAPPY}, {Key::M, SURPRISE}, {Key::A, SHY}, {Key::S, WIN},   {Key::D, LOSE}};
    if (Input::IsKeyDown(Key::Y)) SetActiveBreastSpringManager(true);
    if (Input::IsKeyDown(Key::U)) SetActiveBreastSpringManager(false);
    for (const auto& [key, type] : MOTIONS)
        if (Input::IsKeyDown(key))
            PlayBasicMotion(type, isLeftShift && type != DRESSUP && type != WIN && type != LOSE);
    if (Input::IsKeyDown(Key::Q)) BreakLoopingMotion();
}

} // namespace kelm
