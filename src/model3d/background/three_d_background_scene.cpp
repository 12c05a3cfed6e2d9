#include "model3d/background/three_d_background_scene.h"

#include "core/scene/frame_wait_utils.h"
#include "core/task.h"
#include "model3d/graphics/post_effect_camera.h"
#include "model3d/idol/idol_model_ext.h"
#include "platform/render/screen.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

Ref<ThreeDBackgroundScene> g_instance;

} // namespace

KELM_COMPONENT(ThreeDBackgroundScene)

void ThreeDBackgroundScene::OnCreate() {
    if (g_instance) return OwnObject().DestroyImmediate();
    g_instance = this;
    DontDestroyOnLoad();
    m_current.m_pos.z = m_camera->GetLocalPositionZ();
}

void ThreeDBackgroundScene::OnBegin() {
    FrameWaitUtils::CallWaitForCondition(
        this, [] { return !IsSystemLoaded || IsSystemLoaded(); },
        Weak(this, [this] { CreateIdolModel({}); }));
}

void ThreeDBackgroundScene::OnDestroy() {
    m_tweener.Kill();
    if (g_instance == this) g_instance = nullptr;
}

void ThreeDBackgroundScene::Clear() {
    if (g_instance) std::exchange(g_instance, nullptr)->DestroySceneObject();
}

void ThreeDBackgroundScene::CallWaitForCondition(Action<> action) {
    FrameWaitUtils::CallWaitForCondition(this, Weak(this, [this] { return m_isLoaded; }), std::move(action));
}

void ThreeDBackgroundScene::CreateIdolModel(Action<> onCompleted) {
    m_isLoaded = false;
    SingleTask task;
    if (MngPlayerData::FavoriteCharaData()) {
        if (m_idolModelMng)
            task.Add("delete the old idol", Keep(m_idolModelMng, [old = m_idolModelMng.Get()](Action<> next) {
                         old->Dispose({}, next);
                     }));
        task.Add("create the idol", Weak(this, &ThreeDBackgroundScene::BuildManager));
    }
    task.Play("rebuild the background's idol", Weak(this, [this, onCompleted] {
                  m_isLoaded = true;
                  onCompleted();
              }));
}

void ThreeDBackgroundScene::BuildManager(Action<> next) {
    m_idolModelMng =
        SceneObject::Create("IdolModelManager", m_idolModelMngRoot)->AddComponent<IdolModelManager>();
    const Action<Ref<IdolModel>> onBuilt = Weak(this, [this](const Ref<IdolModel>& idol) {
        idol->SetIsIgnoreTimeScale(true);
        InitCamera(*idol);
    });
    IdolModelManagerExt::CreateForMenuScene(*m_idolModelMng, *MngPlayerData::FavoriteCharaData(), true,
                                            std::move(next), onBuilt);
}

void ThreeDBackgroundScene::InitCamera(const IdolModel& idol) {
    m_cameraAxis->SetLocalPositionY(idol.CreateParam()->BodyScale * m_cameraHeightRate);
}

ThreeDBackgroundScene::CameraOffset ThreeDBackgroundScene::GetOffset(ThreeDBackgroundType type) const {
    const auto found = std::ranges::find(m_cameraOffsets, type, &CameraOffset::m_type);
    return found == m_cameraOffsets.end() ? CameraOffset() : *found;
}

void ThreeDBackgroundScene::Place(const CameraOffset& offset) {
    m_current = offset;
    // A screen narrower than 16:9 shows less to either side, so she stands that much nearer its middle.
    const float width = static_cast<float>(Screen::Width()) * 9 / (static_cast<float>(Screen::Height()) * 16);
    m_camera->SetLocalPosition(offset.Pos() * Vec3(std::min(1.0f, width), 1, 1));
    m_camera->SetLocalEulerAngleY(offset.Rotate());
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->SetLocalEulerAngleY(offset.IdolRotate());
}

void ThreeDBackgroundScene::MoveCamera(bool forceMove, Action<> onCompleted) {
    if (!GetIdolModel()) return onCompleted();
    m_tweener.Kill();
    const CameraOffset from = m_current, to = GetOffset(m_type);
    if (forceMove) {
        Place(to);
        return onCompleted();
    }
    const auto glide = [this, from, to](float share) {
        Place({to.m_type, glm::mix(from.m_pos, to.m_pos, share), glm::mix(from.m_rotate, to.m_rotate, share),
               glm::mix(from.m_idolRotate, to.m_idolRotate, share)});
    };
    m_tweener = TweenUtils::To(this, glide, 0, 1, m_tweenDuration).SetEase(m_tweenEase).SetUnscaled();
    m_tweener.OnCompleteSafe(this, std::move(onCompleted));
}

void ThreeDBackgroundScene::SetType(ThreeDBackgroundType type, bool forceMove, Action<> onCompleted,
                                    Action<> onMoved) {
    if (g_instance) g_instance->DoSetType(type, forceMove, std::move(onCompleted), std::move(onMoved));
}

void ThreeDBackgroundScene::DoSetType(ThreeDBackgroundType type, bool forceMove, Action<> onCreated,
                                      Action<> onMoved) {
    m_type = type;
    // Before its first framing the camera has nowhere sensible to glide from.
    const bool jump = forceMove || !IsActiveSelf() || m_current.m_type == ThreeDBackgroundType::NONE;
    const Action<> move = Weak(this, [this, jump, onCreated, onMoved] {
        MoveCamera(jump, onMoved);
        onCreated();
    });
    CallWaitForCondition(Weak(this, [this, move] {
        ChangeActive(true);
        if (!IsRecreate()) return move();
        m_isRecreate = false;
        CreateIdolModel(move);
    }));
}

void ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType type, bool isForceMove, Action<> onCompleted) {
    isForceMove ? SetType(type, true, {}, std::move(onCompleted))
                : SetType(type, false, std::move(onCompleted));
}

bool ThreeDBackgroundScene::IsCameraGliding() {
    return g_instance && g_instance->m_tweener.IsPlaying();
}

void ThreeDBackgroundScene::Disable() {
    if (g_instance) g_instance->DoDisable();
}

void ThreeDBackgroundScene::DoDisable() {
    CallWaitForCondition(Weak(this, [this] { ChangeActive(false); }));
}

void ThreeDBackgroundScene::ChangeActive(bool isActive) {
    m_disableBaseObj->SetActive(isActive);
}

void ThreeDBackgroundScene::SetRootActive(bool isActive) {
    if (g_instance)
        g_instance->CallWaitForCondition([self = g_instance, isActive] { self->SetActive(isActive); });
}

void ThreeDBackgroundScene::SetStageActive(bool isActive, Action<> onCompleted) {
    if (g_instance) {
        g_instance->m_stage->SetActive(isActive);
        g_instance->m_2DBg->SetActive(isActive);
        // Without the stage, the idol stands before whatever the screen draws behind her.
        g_instance->m_camera->GetComponent<Camera>()->SetClearMode(isActive ? Camera::Clear::Color
                                                                            : Camera::Clear::Depth);
    }
    onCompleted();
}

void ThreeDBackgroundScene::SetEnableBloomEffect(bool enable) {
    if (g_instance && g_instance->m_postEffectCamera)
        g_instance->m_postEffectCamera->SetEnableBloomEffect(enable);
}

void ThreeDBackgroundScene::Recreate() {
    if (g_instance) g_instance->DoRecreate();
}

bool ThreeDBackgroundScene::IsRecreate() const {
    return m_isRecreate;
}

bool ThreeDBackgroundScene::IsNeedRecreate() {
    return g_instance && g_instance->IsRecreate();
}

Ref<IdolModel> ThreeDBackgroundScene::GetIdolModel() {
    if (!g_instance || !g_instance->m_idolModelMng) return nullptr;
    return IdolModelExt::FindAtPositionType(g_instance->m_idolModelMng->GetIdolModels(),
                                            POSITION_TYPE::CENTER);
}

void ThreeDBackgroundScene::SetIdolModelVisible(bool isVisible, Action<> onCompleted) {
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->SetActive(isVisible);
    onCompleted();
}

void ThreeDBackgroundScene::PlayIdolModelIdleMotion(bool instant) {
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->PlayIdleMotion(instant);
}

void ThreeDBackgroundScene::PlayIdolModelResultMotion(bool isWin, Action<> onCompleted) {
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->PlayLiveResultMotion(isWin);
    onCompleted();
}

void ThreeDBackgroundScene::PlayIdolModelBasicMotion(IDOL_BASIC_MOTION_TYPE type, bool instant,
                                                     Action<> loopOnEnter, Action<> endOnExit) {
    if (const Ref<IdolModel> idol = GetIdolModel())
        idol->PlayBasicMotion(type, instant, std::move(loopOnEnter), std::move(endOnExit));
}

void ThreeDBackgroundScene::BreakIdolModelLoopingMotion() {
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->BreakLoopingMotion();
}

void ThreeDBackgroundScene::ClearIdolModelBasicMotionEvent() {
    if (const Ref<IdolModel> idol = GetIdolModel()) idol->ClearBasicMotionEvent();
}

bool ThreeDBackgroundScene::IsPlayingIdleMotionOfIdolModel() {
    const Ref<IdolModel> idol = GetIdolModel();
    return idol && idol->IsPlayingIdleMotion();
}

void ThreeDBackgroundScene::SetIsEnabledSpringManager(bool enabled) {
    if (const Ref<IdolModel> idol = GetIdolModel())
        for (const Ref<SpringManager>& manager : idol->GetComponentsInChildren<SpringManager>())
            manager->SetEnabled(enabled);
}

} // namespace kelm
