/*
 * Turns touch gestures into movements of a camera placed relative to an axis node, then corrects
 * its position late in the frame. Handlers subscribed while the component is enabled turn the
 * axis, shift the camera or change the field of view; pitch, shift and zoom are clamped. The flags
 * in `m_state` let a pan or a pinch block turning. The values read in OnCreate serve the reset,
 * the floor test and the near clip.
 */
#include "cards/costume_edit/touch_manager.h"

#include "core/scene/frame_wait_utils.h"
#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "model3d/graphics/fov_adjuster.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/widgets/touch_gesture.h"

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

void TouchManager::SetTouchGesture(const Ref<TouchGesture>& touchGesture) {
    const bool isListening = IsActiveAndEnabled();
    // The handlers must come off the old gesture before the field changes, since OnDisable reaches
    // it only through `m_touchGesture`. While disabled, only the field is swapped and OnEnable
    // subscribes later.
    if (isListening) OnDisable();
    m_touchGesture = touchGesture;
    if (isListening) OnEnable();
}

void TouchManager::OnEnable() {
    if (!m_touchGesture) return;
    m_touchGesture->mTouchStarted += Weak(this, [this](Vec2) {
        if (mTouchStart) mTouchStart();
    });
    m_touchGesture->mDragged += Weak(this, [this](Vec2 delta) { Rotate(delta.x, delta.y); });
    m_touchGesture->mPinched += Weak(this, [this](float grew) { Pinch(grew); });
    m_touchGesture->mPanned += Weak(this, [this](Vec2 delta) {
        AddState(State::MOVE);
        Move(delta.x, delta.y);
    });
    m_touchGesture->mDoubleTapped += Weak(this, [this](Vec2) {
        if (mDoubleTap) mDoubleTap();
    });
}

void TouchManager::OnDisable() {
    if (!m_touchGesture) return;
    m_touchGesture->mTouchStarted.Remove(this);
    m_touchGesture->mDragged.Remove(this);
    m_touchGesture->mPinched.Remove(this);
    m_touchGesture->mPanned.Remove(this);
    m_touchGesture->mDoubleTapped.Remove(this);
}

/// A pan lasts until its fingers or its button are lifted, a turn until every finger is.
void TouchManager::OnUpdate() {
    if (Input::TouchCount() < 2 && Input::PanDelta() == Vec2(0)) RemoveState(State::MOVE);
    if (Input::TouchCount() == 0) RemoveState(State::ROTATE);
}

float TouchManager::FrameTime() const {
    return Time::DeltaTime() * TimeScaleUtils::InverseValue();
}

void TouchManager::Rotate(float dx, float dy) {
    if (HasState(State::MOVE) || HasState(State::ZOOM_IN) || HasState(State::ZOOM_OUT)) return;
    AddState(State::ROTATE);
    const float wx = dx * FrameTime() * m_rotateSpeed, wy = dy * FrameTime() * m_rotateSpeed;
    // With the view rolled a quarter turn, the drag's axes swap: a `wx` of 2 with `wy` 0 gives a
    // pitch step of -2 and no yaw.
    float pitchStep = m_isPortrait ? -wx : wy, yawStep = m_isPortrait ? wy : wx;
    const GameSettingData& settings = MngGameSettingData::DataOrDefault();
    if (settings.IsReverseCameraVertical()) pitchStep = -pitchStep;
    if (settings.IsReverseCameraHorizontal()) yawStep = -yawStep;
    const Vec3 angles = m_cameraAxis->LocalEulerAngles();
    float pitch = angles.x + pitchStep;
    // An angle read as 350 becomes -10 before the clamp; otherwise a slight upward or downward
    // tilt past 0 would jump to the upper limit.
    if (pitch >= 180) pitch -= 360;
    pitch = std::clamp(pitch, m_minRotateX, m_maxRotateX);
    m_cameraAxis->SetLocalRotation(Quat(glm::radians(Vec3(pitch, angles.y + yawStep, 0))));
}

void TouchManager::Move(float dx, float dy) {
    const float span = m_minPosZ - m_maxPosZ;
    // `t` runs from 0 at the widest view to 1 at the narrowest, and the factor from 1 to 0.05.
    // With limits 20 and 60, a field of view of 40 gives t 0.5 and factor 0.525. Equal limits
    // would divide by zero, so they give t 0.
    const float t = span == 0 ? 0 : std::clamp((m_camera->FieldOfView() - m_maxPosZ) / span, 0.f, 1.f);
    const float factor = 1 + (0.05f - 1) * t;
    const float vx = dx * FrameTime() * m_moveSpeed * factor, vy = dy * FrameTime() * m_moveSpeed * factor;
    const Vec3 p = m_camera->LocalPosition();
    const float x = m_isPortrait ? p.x - vy : p.x - vx, y = m_isPortrait ? p.y - vx : p.y + vy;
    m_camera->SetLocalPosition(std::clamp(x, m_minPosX, m_maxPosX), std::clamp(y, m_minPosY, m_maxPosY), p.z);
}

void TouchManager::Zoom(float delta) {
    m_fovAdjuster->SetHorizontalFov(
        std::clamp(m_fovAdjuster->HorizontalFov() + m_zoomSpeed * FrameTime() * delta, m_minPosZ, m_maxPosZ));
}

void TouchManager::Pinch(float grew) {
    if (grew == 0) return;
    const State state = grew > 0 ? State::ZOOM_OUT : State::ZOOM_IN;
    AddState(state);
    // The flag stays up until the frame ends, so a drag reported after the pinch in the same frame
    // is still ignored by Rotate.
    FrameWaitUtils::CallWaitForEndOfFrame(GetSceneObject(),
                                          Weak(this, [this, state] { RemoveState(state); }));
    Zoom(-grew);
}

void TouchManager::SetTarget(const Ref<SceneNode>& target) {
    m_target = target;
    if (target) m_camera->SetLocalPosition(0, 0, m_camera->LocalPosition().z);
}

void TouchManager::SetIsPortrait(bool isPortrait) {
    m_isPortrait = isPortrait;
    m_camera->SetLocalEulerAngleZ(isPortrait ? -90.f : 0.f);
}

void TouchManager::ResetTranmsform() {
    m_cameraAxis->SetLocalPosition(m_defaultCameraAxisPos);
    m_cameraAxis->SetLocalEulerAngles(m_defaultCameraAxisRotate);
    // The current z is kept here, and the current roll below, so the rotation set by SetIsPortrait
    // survives.
    m_camera->SetLocalPosition(m_defaultCameraPos.x, m_defaultCameraPos.y, m_camera->LocalPosition().z);
    m_camera->SetLocalEulerAngles(
        Vec3(m_defaultCameraRotate.x, m_defaultCameraRotate.y, m_camera->LocalEulerAngles().z));
    // The keeper of the horizontal view would overwrite the camera's own field of view on its next frame.
    m_fovAdjuster->SetHorizontalFov(m_defaultFieldOfView);
}

namespace {
/// How far along the ray from `origin` in `direction` (of length 1) the plane lies; none when it is behind or
/// parallel.
optional<float> HitDistance(const Vec3& origin, const Vec3& direction, const Vec3& point,
                            const Vec3& normal) {
    const float along = glm::dot(direction, normal);
    if (along == 0) return std::nullopt;
    // From height 2, with a direction whose y is -0.5, a floor at 0.1 lies (0.1 - 2) / -0.5 = 3.8
    // away.
    const float distance = glm::dot(point - origin, normal) / along;
    // Written as a negation so that NaN is rejected too.
    if (!(distance > 0)) return std::nullopt;
    return distance;
}
} // namespace

void TouchManager::RaycastToPlane(const Vec3& point, const Vec3& normal, const Vec3& push) {
    const Vec3 local = m_camera->LocalPosition();
    // The pivot takes the camera's own x and y, so the ray tested runs straight along local z
    // however far the view is panned.
    const Vec3 pivot = m_cameraAxis->TransformPoint(Vec3(local.x, local.y, 0));
    const Vec3 camera = m_camera->Position();
    // Normalizing a zero vector would give NaN, so both cases leave early.
    if (camera == pivot || push == Vec3(0)) return;
    const optional<float> hit = HitDistance(pivot, glm::normalize(camera - pivot), point, normal);
    // The camera stands behind the axis on its negative z, so its distance is the size of that.
    if (!hit || *hit >= std::abs(m_defaultDistance)) return;
    const Vec3 direction = glm::normalize(push);
    if (const optional<float> out = HitDistance(camera, direction, point, normal))
        m_camera->SetPosition(camera + direction * *out);
}

void TouchManager::RaycastToFloor() {
    RaycastToPlane(Vec3(0, m_floorOffsetHeight, 0), Vec3(0, 1, 0), m_cameraAxis->UpAxis());
}

void TouchManager::UpdateNearClip() {
    const float height = m_camera->Position().y;
    // At height 1.25 of 2.5 the share is 0.5, halfway between the default and the maximum near
    // clip. A maximum height of 0 or less gives the full maximum and avoids the division.
    const float share = m_maxNearClipHeight <= 0 ? 1 : std::clamp(height / m_maxNearClipHeight, 0.f, 1.f);
    m_camera->SetNearClip(m_defaultNearClip + (m_maxNearClip - m_defaultNearClip) * share);
}

void TouchManager::OnLateUpdate() {
    // The order matters: the floor test needs the axis in its new place, and the near clip needs
    // the height that the floor test leaves.
    if (m_target) m_cameraAxis->SetPosition(m_target->Position());
    RaycastToFloor();
    UpdateNearClip();
}

} // namespace kelm::costume_edit
