/*
 * Makes a camera follow the locators of an animated rig, late in each frame. OnLateUpdate decides
 * whether the shot may move, and UpdatePosture copies position, aim and field of view to the
 * camera. The live rig overrides that step to scale itself first, and a separate locator callback
 * sets the depth of field.
 */
#include "live_kit/stage/camera_animator.h"

#include "base/numeric.h"
#include "core/names/animator_names.h"
#include "model3d/graphics/locator.h"
#include "model3d/graphics/post_effect_camera.h"
#include "model3d/graphics/post_effect_utils.h"
#include "model3d/idol/idol_model.h"
#include "platform/animation/state_behaviour.h"

namespace kelm {

KELM_COMPONENT(CameraAnimator)
KELM_COMPONENT(LiveCameraAnimator)

void CameraAnimator::OnCreate() {
    SetUpdateOrder(UpdateOrder::CAMERA);
    m_animatorPlayer = AnimatorPlayer("CameraAnimator", SafeGetComponent<Animator>());
    m_position = FindLocator("CameraPosition");
    m_up = FindLocator("UpPosition");
    m_lookAt = FindLocator("LookAtPosition");
    m_fov = FindLocator("ViewAngle");
    m_latch = FindLocator("Latch");
}

void CameraAnimator::Play(i32 hash, float startTime, Action<> onEnded) {
    m_update = true;
    m_animatorPlayer.Play(hash, startTime, std::move(onEnded));
}

void CameraAnimator::Stop() {
    // Updates are switched off along with the player, so the camera keeps its last pose.
    m_update = false;
    m_animatorPlayer.Stop();
    // A later `Play` leaves the state, which must not end the stopped shot.
    if (const Ref<AnimatorCallback> callback =
            m_animatorPlayer.GetAnimator()->GetBehaviour<AnimatorCallback>())
        callback->SetOnStateExitCallback({});
}

bool CameraAnimator::IsPlaying() const {
    return m_animatorPlayer.IsPlayingState(AnimatorHash::MainState);
}

void CameraAnimator::OnLateUpdate() {
    // A latch away from 0 skips the whole update, so the camera holds still while the animation
    // runs on, and the next frame with the latch at 0 jumps straight to the rig's current pose.
    if (m_update && IsPlaying() && m_latch->GetPositionX() * -100 == 0) UpdatePosture();
}

void CameraAnimator::UpdatePosture() {
    if (m_cameraTransform) {
        const Vec3 position = m_position->Position();
        m_cameraTransform->SetPosition(position);
        // The up locator is a point, not a direction, so the camera's position is subtracted from
        // it.
        m_cameraTransform->LookAt(m_lookAt->Position(), m_up->Position() - position);
    }
    if (m_camera) {
        m_camera->SetFieldOfView(CameraUtils::CalcFov(Locator::MayaToEngine(m_fov->LocalPosition()).x));
        m_camera->SetNearClip(0.1f);
        m_camera->SetFarClip(200);
    }
}

void LiveCameraAnimator::SetupLocator() {
    if (m_dofTargetLocator) m_postEffectCamera->GetDofSettings().m_focalTarget = m_dofTargetLocator;
    if (!m_dofParamLocator) return;
    // The added locator component reports the marker through its callback, which is how UpdateDof
    // gets called. Every call adds another component. The callback is bound weakly to this rig.
    m_dofParams = m_dofParamLocator->AddComponent<Locator>();
    m_dofParams->SetTargetTrasform(m_dofParamLocator);
    m_dofParams->m_onUpdate = Weak(this, &LiveCameraAnimator::UpdateDof);
}

void LiveCameraAnimator::UpdatePosture() {
    // Must come before the base step: the locators are children of the rig, so their world
    // positions depend on its scale.
    UpdateScale();
    CameraAnimator::UpdatePosture();
}

void LiveCameraAnimator::UpdateScale() {
    if (m_idolModels) SetLocalScale(1, HeightScale(), 1);
}

bool LiveCameraAnimator::IsFramed(int index) const {
    return m_heightOffsetLocators.HasIndex(index) && m_heightOffsetLocators[index]->GetPositionX() != 0;
}

float LiveCameraAnimator::HeightScale() const {
    // In an appeal only the first height locator is asked, and it decides between her scale and 1.
    if (m_appealIdolModel) return IsFramed(0) ? m_appealIdolModel->GetHeightScale() : 1;
    float sum = 0, count = 0;
    for (int i = 0; i < m_idolModels->Count(); ++i) {
        if (!IsFramed(i)) continue;
        sum += (*m_idolModels)[i]->GetHeightScale();
        ++count;
    }
    // The mean over the framed idols alone: scales of 0.9 and 1.0 in the shot give 0.95, whatever
    // the others measure. With nobody framed the rig goes back to 1 rather than dividing by 0.
    return count > 0 ? sum / count : 1;
}

void LiveCameraAnimator::UpdateDof(const Transform& locator) {
    // A z of 0.02 selects case 2. Any other number, 0 included, leaves the blur mode as it was,
    // while the power below is still written.
    switch (ToInt(locator.GetLocalPositionZ() * 100)) {
    case 1: m_postEffectCamera->EnableDofBackBokeh(); break;
    case 2: m_postEffectCamera->EnableDofFrontBokeh(); break;
    case 3: m_postEffectCamera->EnableDofAllBokeh(); break;
    }
    m_postEffectCamera->GetDofSettings().m_bokehPower =
        Locator::MayaToEngine(locator.LocalPosition()).x * 100;
}

} // namespace kelm
