#pragma once

#include "platform/scene/component.h"

namespace kelm {
class Camera;
class FovAdjuster;
class TouchGesture;
} // namespace kelm

namespace kelm::costume_edit {

/// The camera round the dressed idol. It turns round its axis, pans sideways and zooms by the horizontal
/// field of view, within its limits; held sideways it rolls the view a quarter turn. Speeds are per second of
/// unscaled time. While enabled it follows the gestures off the widgets: a drag turns, a two-finger drag or a
/// second-button drag pans, a pinch zooms, and the gestures' double tap raises `mDoubleTap`. Touches on
/// the widgets, a dialog's among them, are no gestures.
class TouchManager : public Component {
public:
    /// Flags of what a gesture is doing.
    enum class State : u32 { NONE = 1, MOVE = 2, ROTATE = 4, ZOOM_IN = 8, ZOOM_OUT = 16 };

    /// `mTouchStart` is raised when a finger comes down off the widgets.
    Action<> mDoubleTap, mTouchStart;

    /// Pans by a drag of (dx, dy) pixels; slower the nearer the view.
    void Move(float dx, float dy);
    /// Turns by a drag of (dx, dy) pixels, unless a pan or a zoom is going on.
    void Rotate(float dx, float dy);
    /// A positive delta widens the view.
    void Zoom(float delta);
    /// A pinch whose fingers came `grew` pixels apart this frame: it narrows the view, and holds the turn off
    /// until the next frame.
    void Pinch(float grew);
    void SetIsPortrait(bool isPortrait);
    /// The gestures that it follows from now on, in place of those it followed; none for none.
    void SetTouchGesture(const Ref<TouchGesture>& touchGesture);
    /// A bone that the axis follows, with the camera centred on it again; or none.
    void SetTarget(const Ref<SceneNode>& target);
    const Ref<SceneNode>& Target() const { return m_target; }
    const Ref<SceneNode>& CameraAxis() const { return m_cameraAxis; }
    /// Back to where the camera stood at first, and to the first zoom; the sideways roll stays.
    void ResetTranmsform();
    void AddState(State state) { m_state |= static_cast<u32>(state); }
    void RemoveState(State state) { m_state &= ~static_cast<u32>(state); }
    bool HasState(State state) const { return (m_state & static_cast<u32>(state)) != 0; }
    /// A camera behind the plane, seen from the pivot nearer than its distance, is pushed out along `push`
    /// onto the plane.
    void RaycastToPlane(const Vec3& point, const Vec3& normal, const Vec3& push);
    /// Keeps the camera above the floor.
    void RaycastToFloor();
    /// Keeps the near clip in step with the camera's height.
    void UpdateNearClip();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    float FrameTime() const;

    Ref<SceneNode> m_cameraAxis;
    Ref<Camera> m_camera;
    Ref<FovAdjuster> m_fovAdjuster;
    float m_moveSpeed = 1, m_rotateSpeed = 1, m_zoomSpeed = 1;
    float m_minPosX = -1, m_maxPosX = 1;
    float m_minPosY = 0, m_maxPosY = 1000;
    /// The range of the horizontal field of view, in degrees.
    float m_minPosZ = 0, m_maxPosZ = 1000;
    /// Of the axis's pitch, in degrees within -180 to 180.
    float m_minRotateX = 0, m_maxRotateX = 1000;
    float m_maxNearClip = 0.5f;
    float m_maxNearClipHeight = 2.5f;
    float m_floorOffsetHeight = 0.1f;

    u32 m_state = 0;
    Ref<SceneNode> m_target;
    bool m_isPortrait = false;
    Vec3 m_defaultCameraAxisPos{0.f}, m_defaultCameraAxisRotate{0.f}, m_defaultCameraPos{0.f},
        m_defaultCameraRotate{0.f};
    float m_defaultFieldOfView = 0, m_defaultDistance = 0, m_defaultNearClip = 0;
    OptionalRef<TouchGesture> m_touchGesture;
    KELM_FIELDS(m_cameraAxis, m_camera, m_fovAdjuster, m_touchGesture, m_moveSpeed, m_rotateSpeed,
                m_zoomSpeed, m_minPosX, m_maxPosX, m_minPosY, m_maxPosY, m_minPosZ, m_maxPosZ, m_minRotateX,
                m_maxRotateX, m_maxNearClip, m_maxNearClipHeight, m_floorOffsetHeight)
};

} // namespace kelm::costume_edit
