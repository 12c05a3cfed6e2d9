/*
 * Keeps a single background alive across scenes and forwards the static calls to it. Its idol is
 * built by a chain of tasks, each starting the next through a callback: release and destroy the
 * old manager if there is one, copy the template, then fit the camera to her height. A change of
 * type is stored, waits for the first build, switches the body on, rebuilds the idol if that is
 * due and only then moves the camera. The current offset and angles are members, so a new move
 * starts from wherever the last one stopped.
 */
#include "model3d/background/three_d_background_scene.h"

#include "core/scene/frame_wait_utils.h"
#include "core/scene/template_copies.h"
#include "core/task.h"
#include "master/charas/chara_model.h"
#include "model3d/graphics/post_effect_camera.h"
#include "model3d/idol/idol_model_ext.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_player_data.h"

#include <cmath>

namespace kelm {

KELM_COMPONENT(ThreeDBackgroundScene)

namespace {

/// The player's own record of her favourite idol, or a blank one for her id.
Ptr<CharaData> FavouriteRecord() {
    const u32 charaId = MngPlayerData::FavoriteCharaId();
    if (Ptr<CharaData> own = FindAtId(MngCharaData::List(), charaId)) return own;
    return New<CharaData>(charaId);
}

} // namespace

void ThreeDBackgroundScene::OnCreate() {
    // A second background removes itself before it registers or is kept across scenes, so the
    // first stays in charge.
    if (m_instance) return OwnObject().DestroyImmediate();
    m_instance = this;
    DontDestroyOnLoad();
    // The first glide starts from the camera's depth as set in the scene, with the sideways and
    // vertical offsets at zero.
    m_currentOffset = Vec3(0, 0, m_camera->GetLocalPositionZ());
}

void ThreeDBackgroundScene::OnBegin() {
    m_isLoaded = false;
    // The flag goes up only when the whole chain has ended. A later rebuild does not lower it, so
    // calls made during one are not held back by `CallWaitForCondition`.
    const Action<> build = Weak(this, [this] { CreateIdolModel(Weak(this, [this] { m_isLoaded = true; })); });
    WaitForSystemLoad ? WaitForSystemLoad(build) : build();
}

void ThreeDBackgroundScene::OnDestroy() {
    m_tweener.Kill();
    // A duplicate that gave way in `OnCreate` is not the registered instance and must leave the
    // entry alone.
    if (m_instance == this) m_instance = nullptr;
    m_isLoaded = false;
}

void ThreeDBackgroundScene::Clear() {
    // The entry is emptied before the destruction starts, so static calls made from then on
    // already find no background.
    if (m_instance) std::exchange(m_instance, nullptr)->DestroySceneObject();
}

void ThreeDBackgroundScene::CallWaitForCondition(Action<> action) {
    CachableBehaviour::CallWaitForCondition(Weak(this, [this] { return m_isLoaded; }), std::move(action));
}

void ThreeDBackgroundScene::CreateIdolModel(Action<> onCompleted) {
    Ptr<CharaData> favourite = FavouriteRecord();
    if (!favourite) return onCompleted();
    m_charaData = std::move(favourite);
    SingleTaskWithLog task;
    // The first build has no manager yet and goes straight to the creating step.
    if (m_idolModelMng) {
        task.Add("アセットバンドル開放", Weak(this, &ThreeDBackgroundScene::ReleaseManager));
        task.Add("IdolModelManager を削除", Weak(this, &ThreeDBackgroundScene::DeleteManager));
    }
    task.Add("IdolModelManager を作成", Weak(this, &ThreeDBackgroundScene::BuildManager));
    task.Play("IdolModelManagerを再作成", std::move(onCompleted));
}

void ThreeDBackgroundScene::ReleaseManager(Action<> next) {
    // The bundles are unloaded through the manager, so this has to come before `DeleteManager`
    // drops it.
    if (m_idolModelMng) return m_idolModelMng->UnloadAssetBundle(std::move(next));
    next();
}

void ThreeDBackgroundScene::DeleteManager(Action<> next) {
    // From here until the new idol is built `GetIdolModel` returns empty. The wait at the end
    // keeps the new manager from being created in the frame that destroys the old one.
    m_idolModel = nullptr;
    if (m_idolModelMng) m_idolModelMng->DestroySceneObject();
    m_idolModelMng = nullptr;
    CallWaitForEndOfFrame(std::move(next));
}

void ThreeDBackgroundScene::BuildManager(Action<> next) {
    m_idolModelMng = KelmUtils::CreateChild(m_idolModelMngRoot, m_idolModelMngOriginal);
    const Action<> onBuilt = Weak(this, [this, next] {
        // A manager gone or without models gives an empty list. The idol then stays empty, but the
        // chain still goes on to its end, so that those waiting for the build are not left
        // hanging.
        const List<Ref<IdolModel>> models =
            m_idolModelMng ? m_idolModelMng->GetIdolModels().value_or(List<Ref<IdolModel>>())
                           : List<Ref<IdolModel>>();
        m_idolModel = models.empty() ? nullptr : models.front();
        // She goes on moving while the game is paused or slowed.
        if (m_idolModel) m_idolModel->SetIsIgnoreTimeScale(true);
        InitCamera();
        CallWaitForEndOfFrame(next);
    });
    IdolModelManagerExt::CreateForMenuScene(*m_idolModelMng, *m_charaData, true, onBuilt);
}

void ThreeDBackgroundScene::InitCamera() {
    // A character without settings of her own has no body scale to raise the camera by.
    const Ptr<CharaModelStgMst> setting = CharaModelStgTable::FindAtCharaId(m_charaData->CharaId());
    // A body scale of 1.2 at the default rate of 0.75 puts the axis at 0.9. Without settings the
    // axis keeps the height it has.
    if (setting) m_cameraAxis->SetLocalPositionY(setting->BodyScale() * m_cameraHeightRate);
}

ThreeDBackgroundScene::CameraOffset ThreeDBackgroundScene::GetOffset(ThreeDBackgroundType type) const {
    using enum ThreeDBackgroundType;
    switch (type) {
    case LOGIN_BONUS: return m_cameraOffsetLoginBonus;
    case HOME: return m_cameraOffsetHome;
    case PRODUCE: return m_cameraOffsetProduce;
    case IDOL: return m_cameraOffsetIdol;
    case SHOP: return m_cameraOffsetShop;
    case CENTER: return m_cameraOffsetCenter;
    case LIVE_RESULT: return m_cameraOffsetLiveResult;
    case MATCHING_TOP: return m_cameraOffsetMatchingTop;
    case COURSE_SELECT: return m_cameraOffsetCourseSelect;
    default: return CameraOffset();
    }
}

void ThreeDBackgroundScene::Place() {
    m_camera->SetLocalPosition(m_currentOffset);
    m_camera->SetLocalEulerAngleY(m_currentRotate);
    // A glide can still be running while a rebuild has taken the idol away, so the camera moves on
    // without her.
    if (m_idolModel) m_idolModel->SetLocalEulerAngleY(m_currentIdolRotate);
}

void ThreeDBackgroundScene::MoveCamera(bool forceMove, Action<> onCompleted) {
    const List<Ref<IdolModel>> models = m_idolModelMng
                                            ? m_idolModelMng->GetIdolModels().value_or(List<Ref<IdolModel>>())
                                            : List<Ref<IdolModel>>();
    // Without an idol the camera is not sent to the new framing, and the move counts as over at
    // once.
    if (models.empty() || !models.front()) return onCompleted();
    m_idolModel = models.front();
    // The glide writes to the members at each step, so it needs copies of the starting values to
    // mix from.
    const Vec3 fromPos = m_currentOffset;
    const float fromRotate = m_currentRotate, fromIdolRotate = m_currentIdolRotate;
    const CameraOffset to = GetOffset(m_type);
    // This comes before the jump as well, or the old glide would write over the new framing at its
    // next step.
    m_tweener.Kill();
    if (forceMove) {
        m_currentOffset = to.Pos();
        m_currentRotate = to.Rotate();
        m_currentIdolRotate = to.IdolRotate();
        Place();
        return onCompleted();
    }
    // The angles are mixed as plain numbers, without wrapping: halfway from 10 to 30 degrees is
    // 20, but halfway from 350 to 10 is 180, the long way round.
    const auto glide = [this, fromPos, fromRotate, fromIdolRotate, to](float t) {
        m_currentOffset = glm::mix(fromPos, to.Pos(), t);
        m_currentRotate = std::lerp(fromRotate, to.Rotate(), t);
        m_currentIdolRotate = std::lerp(fromIdolRotate, to.IdolRotate(), t);
        Place();
    };
    m_tweener = TweenUtils::To(this, glide, 0, 1, m_tweenDuration).SetEase(m_tweenEase).SetUnscaled();
    m_tweener.OnCompleteSafe(this, Weak(this, [this, onCompleted] {
                                 // The handle is emptied before the callback, because the callback
                                 // may start another move, whose tween would otherwise be lost
                                 // here.
                                 m_tweener = Tween();
                                 onCompleted();
                             }));
}

void ThreeDBackgroundScene::SetType(ThreeDBackgroundType type, bool forceMove, Action<> onCompleted,
                                    Action<> onMoved) {
    if (m_instance) m_instance->DoSetType(type, forceMove, std::move(onCompleted), std::move(onMoved));
}

void ThreeDBackgroundScene::DoSetType(ThreeDBackgroundType type, bool forceMove, Action<> onCreated,
                                      Action<> onMoved) {
    // A hidden background never glides.
    forceMove = forceMove || !IsActiveSelf();
    // The type is stored at once, while the move may wait and reads it only when it runs. If HOME
    // and then SHOP are set during loading, both moves head for SHOP.
    m_type = type;
    const Action<> move = Weak(this, [this, forceMove, onCreated, onMoved] {
        // The move comes first, so when it is forced `onMoved` has already run by the time
        // `onCreated` is called.
        MoveCamera(forceMove, onMoved);
        onCreated();
    });
    CallWaitForCondition(Weak(this, [this, move] {
        ChangeActive(true);
        if (!IsRecreate()) return move();
        // Lowered before the build starts, so a `Recreate` that arrives during it remains due for
        // the next `SetType`.
        m_isRecreate = false;
        CreateIdolModel(move);
    }));
}

void ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType type, bool isForceMove, Action<> onCompleted) {
    isForceMove ? SetType(type, true, {}, std::move(onCompleted))
                : SetType(type, false, std::move(onCompleted));
}

bool ThreeDBackgroundScene::IsCameraGliding() {
    return m_instance && m_instance->m_tweener.IsPlaying();
}

void ThreeDBackgroundScene::Disable() {
    if (m_instance) m_instance->DoDisable();
}

void ThreeDBackgroundScene::DoDisable() {
    // While the first idol is still being built, the hiding is put off until she is done.
    CallWaitForCondition(Weak(this, [this] { ChangeActive(false); }));
}

void ThreeDBackgroundScene::ChangeActive(bool isActive) {
    m_disableBaseObj->SetActive(isActive);
}

void ThreeDBackgroundScene::SetRootActive(bool isActive) {
    if (!m_instance) return;
    if (m_instance->m_isLoaded) return m_instance->SetActive(isActive);
    // On the global runner, since this background may be gone by then and another one in its place.
    FrameWaitUtils::CallWaitForCondition([] { return m_instance && m_instance->m_isLoaded; },
                                         [isActive] { m_instance->SetActive(isActive); });
}

void ThreeDBackgroundScene::SetStageActive(bool isActive, Action<> onCompleted) {
    if (m_instance) {
        m_instance->m_stage->SetActive(isActive);
        m_instance->m_2DBg->SetActive(isActive);
    }
    onCompleted();
}

void ThreeDBackgroundScene::SetEnableBloomEffect(bool enable) {
    if (m_instance && m_instance->m_postEffectCamera)
        m_instance->m_postEffectCamera->SetEnableBloomEffect(enable);
}

void ThreeDBackgroundScene::Recreate() {
    if (m_instance) m_instance->DoRecreate();
}

bool ThreeDBackgroundScene::IsRecreate() const {
    return m_isRecreate;
}

bool ThreeDBackgroundScene::IsNeedRecreate() {
    // True from `Recreate` until the next `SetType` begins the rebuild, not until that rebuild
    // ends.
    return m_instance && m_instance->IsRecreate();
}

Ref<IdolModel> ThreeDBackgroundScene::GetIdolModel() {
    return m_instance ? m_instance->m_idolModel : nullptr;
}

void ThreeDBackgroundScene::SetIdolModelVisible(bool isVisible, Action<> onCompleted) {
    // The visibility is set on the model and not stored here, so an idol built later does not
    // inherit it.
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
    // A missing idol counts as not idling, so waiting for true can last as long as there is none.
    return idol && idol->IsPlayingIdleMotion();
}

void ThreeDBackgroundScene::SetIsEnabledSpringManager(bool enabled) {
    // The managers are looked up under the current idol at each call; a rebuilt one needs the call
    // again.
    if (const Ref<IdolModel> idol = GetIdolModel())
        for (const Ref<SpringManager>& manager : idol->GetComponentsInChildren<SpringManager>())
            manager->SetEnabled(enabled);
}

} // namespace kelm
