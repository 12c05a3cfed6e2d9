#pragma once

#include "platform/render/camera.h"

namespace kelm {
class PostEffectCamera;
}

namespace kelm::vr {

class Gazer;
class StereoCameraMngr;
class VrGyroController;
class VrSwipeController;

/// The camera rig of a VR scene: a root that the scene places and teleports move, a rotator below it turned
/// by the gyro or the swipe controller, and the gazer and cameras that follow the turn. It shows the scene in
/// one of three ways: the headset's stereo view, or one view turned by the gyro or by swipes.
class VrCameraManager : public Component {
public:
    KELM_NESTED_ENUM(Mode, None, Vr, Gyro, Swipe);

    const Ref<SceneNode>& CameraRoot() const { return m_cameraRoot; }
    void SetCameraRoot(const Ref<SceneNode>& root) { m_cameraRoot = root; }
    void SetGyroCtrl(const Ref<VrGyroController>& controller) { m_gyroCtrl = controller; }
    void SetSwipeCtrl(const Ref<VrSwipeController>& controller) { m_swipeCtrl = controller; }
    const Ref<vr::Gazer>& Gazer() const { return m_gazer; }
    void SetGazer(const Ref<vr::Gazer>& gazer) { m_gazer = gazer; }
    void SetNoVrCamera(const Ref<PostEffectCamera>& camera) { m_noVrCamera = camera; }
    void SetLeftVrCamera(const Ref<PostEffectCamera>& camera) { m_leftVrCamera = camera; }
    void SetRightVrCamera(const Ref<PostEffectCamera>& camera) { m_rightVrCamera = camera; }
    Mode CurrentMode() const { return m_mode; }

    void EnableStereoCamera() { SetStereo(true); }
    void DisableStereoCamera() { SetStereo(false); }
    void EnableGyroControll() { SetGyro(true); }
    void EnableSwipeControll() { SetGyro(false); }
    void EnableVrMode();
    void EnableGyroMode();
    void EnableSwipeMode();

    void SetPosition(const Vec3& position);
    /// Turns the gazer to look at the centre of the scene across the ground.
    void RotateGazerToCenter();
    /// Turns the root about the vertical so that the gazer looks towards the centre; the head's pitch and
    /// roll stay.
    void RotateRootToCenter();
    /// Turns the root about the vertical so that the gazer looks along the world's forward axis.
    void RotateRootToForward();
    /// At the start of the show: reads the sensor once and looks forward.
    void StartingInit();
    /// After a teleport: faces the centre in the way the mode turns the view.
    void ResetAngle();

    Ref<Camera> GetNoVrEngineCamera() const;
    /// Left, then right.
    std::array<Ref<Camera>, 2> GetVrEngineCamera() const;

protected:
    void OnBegin() override;

private:
    void SetStereo(bool isStereo);
    void SetGyro(bool isGyro);

    Ref<SceneNode> m_cameraRoot;
    Ref<VrGyroController> m_gyroCtrl;
    Ref<VrSwipeController> m_swipeCtrl;
    Ref<vr::Gazer> m_gazer;
    Ref<PostEffectCamera> m_noVrCamera;
    Ref<StereoCameraMngr> m_stereoCamera;
    Ref<PostEffectCamera> m_leftVrCamera, m_rightVrCamera;
    KELM_FIELDS(m_cameraRoot, m_gyroCtrl, m_swipeCtrl, m_gazer, m_noVrCamera, m_stereoCamera, m_leftVrCamera,
                m_rightVrCamera)
    Mode m_mode = Mode::None;
};

} // namespace kelm::vr
