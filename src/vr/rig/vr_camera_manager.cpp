/*
 * Switches a VR scene between its stereo, gyro and swipe views and turns the rig to face the way
 * the show wants. Each mode change pairs a choice of cameras with a choice of controller and
 * records the mode, which ResetAngle reads to decide what to turn. In the sensor modes the root is
 * turned beneath the head; in swipe mode the gazer itself is set. The references are used
 * unchecked, so they must be filled in first.
 */
#include "vr/rig/vr_camera_manager.h"

#include "model3d/graphics/post_effect_camera.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/rotation.h"
#include "platform/scene/scene_object.h"
#include "vr/rig/gazer.h"
#include "vr/rig/stereo_camera_mngr.h"
#include "vr/rig/vr_gyro_controller.h"
#include "vr/rig/vr_swipe_controller.h"

namespace kelm::vr {

KELM_COMPONENT(VrCameraManager)

namespace {

Vec3 Horizontal(Vec3 direction) {
    direction.y = 0;
    return direction;
}

/// From the root's place to the centre of the scene, across the ground.
Vec3 ToCenter(const SceneNode& root) {
    // The centre is the world origin: a root at (2, 1.5, 3) gives (-2, 0, -3).
    const Vec3 position = root.Position();
    return {-position.x, 0, -position.z};
}

} // namespace

void VrCameraManager::OnBegin() {
    // Voices placed in the scene are heard from the viewer's head.
    m_gazer->GetSceneObject()->AddComponent<SoundListener>();
    m_gazer->SetOnTeleported(Weak(this, [this](const Ref<Teleporter>&) { ResetAngle(); }));
}

void VrCameraManager::SetStereo(bool isStereo) {
    m_noVrCamera->GetSceneObject()->SetActive(!isStereo);
    for (const Ref<SceneNode>& camera :
         {Ref<SceneNode>(m_stereoCamera), Ref<SceneNode>(m_leftVrCamera), Ref<SceneNode>(m_rightVrCamera)})
        camera->GetSceneObject()->SetActive(isStereo);
}

void VrCameraManager::SetGyro(bool isGyro) {
    m_gyroCtrl->SetEnabled(isGyro);
    m_swipeCtrl->SetEnabled(!isGyro);
}

void VrCameraManager::EnableVrMode() {
    m_mode = Mode::Vr;
    EnableStereoCamera();
    EnableGyroControll();
}

void VrCameraManager::EnableGyroMode() {
    m_mode = Mode::Gyro;
    DisableStereoCamera();
    EnableGyroControll();
}

void VrCameraManager::EnableSwipeMode() {
    m_mode = Mode::Swipe;
    DisableStereoCamera();
    EnableSwipeControll();
}

void VrCameraManager::SetPosition(const Vec3& position) {
    m_cameraRoot->SetPosition(position);
}

void VrCameraManager::RotateGazerToCenter() {
    m_gazer->SetRotation(Rotations::Look(ToCenter(*m_cameraRoot)));
}

void VrCameraManager::RotateRootToCenter() {
    // The turn is the angle from the gazer's present heading to the centre. With the gazer at a
    // yaw of 30 degrees and the centre at 90, the inverse leaves 60, and turning the root by 60
    // brings the gazer to 90.
    const Quat facing = Rotations::Look(Horizontal(m_gazer->ForwardAxis()));
    const Quat turn = Rotations::Look(glm::inverse(facing) * ToCenter(*m_cameraRoot));
    m_cameraRoot->SetRotation(turn * m_cameraRoot->Rotation());
}

void VrCameraManager::RotateRootToForward() {
    const Vec3 facing = Horizontal(m_gazer->ForwardAxis());
    // Looking straight up or down leaves no heading, and normalizing a zero vector would put NaN
    // into the root's rotation.
    if (glm::length(facing) == 0) return;
    const Quat turn = Rotations::FromTo(glm::normalize(facing), {0, 0, 1});
    m_cameraRoot->SetRotation(turn * m_cameraRoot->Rotation());
}

void VrCameraManager::StartingInit() {
    // The sensor is read first because the root's turn is worked out from where the gazer then
    // looks.
    m_gyroCtrl->UpdateRotation();
    RotateRootToForward();
}

void VrCameraManager::ResetAngle() {
    switch (m_mode) {
    case Mode::Swipe: RotateGazerToCenter(); break;
    case Mode::Vr:
    case Mode::Gyro:
        m_gyroCtrl->UpdateRotation();
        RotateRootToCenter();
        break;
    default: break;
    }
}

Ref<Camera> VrCameraManager::GetNoVrEngineCamera() const {
    return m_noVrCamera->GetCamera();
}

std::array<Ref<Camera>, 2> VrCameraManager::GetVrEngineCamera() const {
    return {m_leftVrCamera->GetCamera(), m_rightVrCamera->GetCamera()};
}

} // namespace kelm::vr
