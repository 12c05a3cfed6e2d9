#pragma once

#include "base/event.h"
#include "platform/scene/component.h"

namespace kelm {
class TouchGesture;
}

namespace kelm::vr {

/// Turns the rig's rotator by the player's swipes, in the hand-held swipe mode.
class VrSwipeController : public Component {
public:
    void SetRotator(const Ref<SceneNode>& rotator) { m_rotator = rotator; }
    /// Turns by a movement of the finger, in screen pixels, over this frame. Nothing while time stands still.
    void Rotate(Vec2 deltaPosition);
    void OnSwipe(Vec2 deltaPosition) { Rotate(deltaPosition); }
    /// The frame time in real seconds.
    static float deltaTime();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneNode> m_rotator;
    float m_rotateSpeed = 5;
    float m_minRotateX = -89, m_maxRotateX = 89;
    KELM_FIELDS(m_rotator, m_rotateSpeed, m_minRotateX, m_maxRotateX)
    struct Swipe {
        Ref<TouchGesture> gestures;
        EventToken token{};
    } m_swipe;
};

} // namespace kelm::vr
