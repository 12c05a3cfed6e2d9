/*
 * Turns drags from the shared touch gesture into pitch and yaw on the rotator. It listens while
 * enabled, so switching the controller off is enough to stop swipes from turning the view.
 */
#include "vr/rig/vr_swipe_controller.h"

#include "app/system/local_system_scene.h"
#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "platform/scene/time.h"
#include "platform/widgets/touch_gesture.h"

namespace kelm::vr {

KELM_COMPONENT(VrSwipeController)

void VrSwipeController::OnCreate() {
    if (!m_rotator) m_rotator = this;
}

void VrSwipeController::OnEnable() {
    if (const Ref<TouchGesture> gestures = LocalSystemScene::GetTouchGesture())
        m_swipe = {gestures, gestures->mDragged += Weak(this, &VrSwipeController::OnSwipe)};
}

void VrSwipeController::OnDisable() {
    if (m_swipe.gestures) m_swipe.gestures->mDragged.Remove(m_swipe.token);
    m_swipe = {};
}

float VrSwipeController::deltaTime() {
    return Time::DeltaTime() * TimeScaleUtils::InverseValue();
}

void VrSwipeController::Rotate(Vec2 deltaPosition) {
    const float seconds = deltaTime();
    if (!std::isfinite(seconds)) return; // time stands still behind the resume dialog
    // At the default speed of 5, a drag of 10 pixels in a frame of 0.02 seconds turns the view by
    // 1 degree.
    const Vec2 turn = deltaPosition * seconds * m_rotateSpeed;
    const Vec3 angles = m_rotator->LocalEulerAngles();
    const GameSettingData& settings = MngGameSettingData::DataOrDefault();
    float pitch = angles.x + (settings.IsReverseCameraVertical() ? -turn.y : turn.y);
    // An angle read as 355 means 5 degrees below zero; left as it is, the clamp would throw it to
    // the upper limit of 89.
    if (pitch >= 180) pitch -= 360;
    pitch = glm::clamp(pitch, m_minRotateX, m_maxRotateX);
    const float yaw = angles.y + (settings.IsReverseCameraHorizontal() ? turn.x : -turn.x);
    m_rotator->SetLocalEulerAngles({pitch, yaw, 0});
}

} // namespace kelm::vr
