#include "cards/costume_edit/touch_manager.h"

#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "model3d/graphics/fov_adjuster.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace kelm::costume_edit {

KELM_COMPONENT(TouchManager)

void TouchManager::OnCreate() {
    m_defaultCameraAxisPos = m_cameraAxis->LocalPosition();
    m_defaultCameraAxisRotate = m_cameraAxis->LocalEulerAngles();
    m_defaultCameraPos = m_camera->LocalPosition();
    m_defaultCameraRotate = m_camera->LocalEulerAngles();
    m_defaultFieldOfView = m_fovAdjuster->HorizontalFov();
    m_defaultDistance = m_camera->LocalPosition().z;
    m_defaultNearClip = m_camera->NearClip();
}

float TouchManager::FrameTime() const {
    return Time::DeltaTime() * TimeScaleUtils::InverseValue();
}

void TouchManager::Rotate(float dx, float dy) {
    if (HasState(State::MOVE) || HasState(State::ZOOM_IN) || HasState(State::ZOOM_OUT)) return;
    AddState(State::ROTATE);
    const float wx = dx * FrameTime() * m_rotateSpeed, wy = dy * FrameTime() * m_rotateSpeed;
    float pitchStep = m_isPortrait ? -wx : wy, yawStep = m_isPortrait ? wy : wx;
    const GameSettingData& settings = *MngGameSettingData::Data();
    if (settings.IsReverseCameraVertical()) pitchStep = -pitchStep;
    if (settings.IsReverseCameraHorizontal()) yawStep = -yawStep;
    const Vec3 angles = m_cameraAxis->LocalEulerAngles();
    float pitch = angles.x + pitchStep;
    if (pitch >= 180) pitch -= 360;
    pitch = std::clamp(pitch, m_minRotateX, m_maxRotateX);
    m_cameraAxis->SetLocalRotation(Quat(glm::radians(Vec3(pitch, angles.y + yawStep, 0))));
    RaycastToFloor();
}

void TouchManager::Move(float dx, float dy) {
    const float span = m_minPosZ - m_maxPosZ;
    const float t = span == 0 ? 0 : std::clamp((m_camera->FieldOfView() - m_maxPosZ) / span, 0.f, 1.f);
    const float factor = 1 + (0.05f - 1) * t;
    const float vx = dx * FrameTime() * m_moveSpeed * factor, vy = dy * FrameTime() * m_moveSpeed * factor;
    const Vec3 p = m_camera->LocalPosition();
    const float x = m_isPortrait ? p.x - vy : p.x - vx, y = m_isPortrait ? p.y - vx : p.y + vy;
    m_camera->SetLocalPosition(std::clamp(x, m_minPosX, m_maxPosX), std::clamp(y, m_minPosY, m_maxPosY), p.z);
    RaycastToFloor();
}

void TouchManager::Zoom(float delta) {
    m_fovAdjuster->SetHorizontalFov(
        std::clamp(m_fovAdjuster->HorizontalFov() + m_zoomSpeed * FrameTime() * delta, m_minPosZ, m_maxPosZ));
}

void TouchManager::SetIsPortrait(bool isPortrait) {
    m_isPortrait = isPortrait;
    m_camera->SetLocalEulerAngleZ(isPortrait ? -90.f : 0.f);
}

void TouchManager::ResetTranmsform() {
    m_cameraAxis->SetLocalPosition(m_defaultCameraAxisPos);
    m_cameraAxis->SetLocalEulerAngles(m_defaultCameraAxisRotate);
    m_camera->SetLocalPosition(m_defaultCameraPos);
    m_camera->SetLocalEulerAngles(m_defaultCameraRotate);
    m_fovAdjuster->SetHorizontalFov(m_defaultFieldOfView);
    m_camera->SetNearClip(m_defaultNearClip);
    SetIsPortrait(m_isPortrait);
}

void TouchManager::RaycastToFloor() {
    // The camera looks at the axis from behind; below the floor it is lifted back onto it along its view.
    const Vec3 camera = m_camera->GetGlobalPosition();
    if (camera.y >= m_floorOffsetHeight) return UpdateNearClip();
    const Vec3 axis = m_cameraAxis->GetGlobalPosition();
    const float drop = axis.y - camera.y;
    if (drop > 0) {
        const float share = (axis.y - m_floorOffsetHeight) / drop;
        m_camera->SetPosition(axis + (camera - axis) * std::clamp(share, 0.f, 1.f));
    }
    UpdateNearClip();
}

void TouchManager::UpdateNearClip() {
    const float height = m_camera->GetGlobalPosition().y;
    const float share = m_maxNearClipHeight <= 0 ? 1 : std::clamp(height / m_maxNearClipHeight, 0.f, 1.f);
    m_camera->SetNearClip(m_defaultNearClip + (m_maxNearClip - m_defaultNearClip) * share);
}

void TouchManager::OnLateUpdate() {
    if (m_target) m_cameraAxis->SetPosition(m_target->GetGlobalPosition());
}

} // namespace kelm::costume_edit
