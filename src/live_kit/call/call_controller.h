#pragma once

#include "platform/widgets/pointer.h"

namespace kelm {

class ParticleSystem;

/// One call pad: turns the touches on its collider into gestures. It follows the first finger and ignores the
/// others, and judges no timing. Distances are pixels, and times are real seconds.
class CallController : public Component, public PointerListener {
public:
    KELM_NESTED_ENUM(DirectionType, UP, RIGHT, DOWN, LEFT);

    static constexpr float LONG_PRESS_DECISION_TIME = 0.2f;
    /// A flick starts this far from the press, and must end within the time at least the length away.
    static constexpr float MOVE_DECISION_LENGTH = 15;
    static constexpr float FLICK_DECISION_TIME = 0.5f;
    static constexpr float FLICK_DECISION_LENGTH = 20;

    Action<> OnPressDown;
    Action<> OnLongPress;
    Action<> OnPressUp;
    /// Refusing keeps the events below from a release.
    Func<bool()> CanRelease = [] { return true; };
    Action<> OnTap;
    /// The end of a long press.
    Action<> OnRelease;
    Action<DirectionType> OnFlick;
    /// After every gesture: how long the pad was held, and where.
    Action<float, Vec2> OnInputed;

    void OnPress(bool isDown) override;

private:
    struct Gesture {
        Vec2 start, last;
        float heldSeconds = 0;
        bool isTap = false, isLongPress = false;
        optional<double> flickStartTime = {};
    };

    void OnUpdate() override;
    void OnDisable() override;
    void Press();
    void Release(const Gesture& gesture);
    Vec2 GetTouchPoint();

    /// Played where the finger comes down.
    OptionalRef<ParticleSystem> m_ripple;

    optional<Gesture> m_gesture;
    int m_multiTouchCount = 0;
    Vec2 m_touchPoint;
    optional<int> m_finger;
    KELM_FIELDS(m_ripple)
};

} // namespace kelm
