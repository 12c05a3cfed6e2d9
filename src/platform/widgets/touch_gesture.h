#pragma once

#include "base/event.h"
#include "platform/scene/component.h"

namespace kelm {

class Camera;

/// Turns the touches that do not begin on a widget of its UI cameras into gestures: a tap, a double tap, a
/// drag with one finger, a pinch and a pan with two; a drag with the mouse's second button off those widgets
/// pans too. Positions and distances are pixels. A disabled one forgets its fingers. One that sits on a
/// canvas starts with that canvas's camera among its UI cameras: canvases share cameras made at run time,
/// which a layout cannot name.
class TouchGesture : public Component {
public:
    /// Where a finger came down.
    Event<Vec2> mTouchStarted;
    /// Where a finger was lifted that had not moved.
    Event<Vec2> mTapped;
    /// Where the second of two taps came within `DOUBLE_TAP_SECONDS` of the first.
    Event<Vec2> mDoubleTapped;
    /// How far the one finger moved in this frame.
    Event<Vec2> mDragged;
    /// How much the distance between two fingers grew in this frame.
    Event<float> mPinched;
    /// How far two fingers moved together, or the mouse with its second button, in this frame.
    Event<Vec2> mPanned;

    /// A camera stays one of the UI cameras until it has been removed as often as it was added, so a screen
    /// that adds the camera every canvas shares and removes it again leaves the other screens' taps alone.
    void AddUICamera(const Ref<Camera>& camera);
    void RemoveUICamera(const Ref<Camera>& camera);
    /// Whether a touch there lands on a widget that one of the UI cameras draws.
    bool IsUITouch(Vec2 screen) const;

private:
    /// How far a finger may wander and still tap.
    static constexpr float TAP_SLOP = 12;
    /// The longest wait between the taps of a double tap, in seconds of unscaled time.
    static constexpr float DOUBLE_TAP_SECONDS = 0.35f;

    struct Finger {
        int id = 0;
        Vec2 start{0.f};
        bool hasMoved = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { m_fingers.clear(); }
    void Recognize();
    void OnTapped(Vec2 position);

    List<Ref<Camera>> m_uiCameras;
    /// The fingers of gestures, in the order they came down; touches on widgets are left out.
    List<Finger> m_fingers;
    float m_lastTapTime = -1000;
    KELM_FIELDS(m_uiCameras)
};

} // namespace kelm
