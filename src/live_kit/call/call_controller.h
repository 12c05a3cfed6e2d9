#pragma once

#include "platform/widgets/pointer.h"

namespace kelm {

/// One call pad: turns the touches on its collider into gestures. It follows the first finger and ignores the
/// others, and judges no timing. Distances are pixels, and times are real seconds.
class CallController : public Component, public PointerListener {
public:
    KELM_NESTED_ENUM(DirectionType, UP, RIGHT, DOWN, LEFT);
    KELM_NESTED_ENUM(InputType, TAP, LONG_PRESS, RELEASE, FLICK_UP, FLICK_DOWN, FLICK_LEFT, FLICK_RIGHT);
    /// One gesture, as a caller may record it.
    struct Result {
        InputType m_inputType = InputType::TAP;
        Vec2 m_releasePosition{};
        float m_inputedTime = 0;
    };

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
    /// Each covers the quarter turn around its direction.
    Action<> OnFlickUp, OnFlickDown, OnFlickLeft, OnFlickRight;
    /// After every gesture: how long the pad was held, and where.
    Action<float, Vec2> OnInputed;

    void OnPress(bool isDown) override;
    /// With true, clears the tap, long-press and flick flags, both times and the three positions.
    void Reset(bool isReset);
    /// Seconds held so far.
    float CreateResultData() const { return m_pressingTime; }
    static void CallEvent(bool condition, const Action<>& event) {
        if (condition) event();
    }
    /// Which way a move points.
    static DirectionType DirectionOf(Vec2 move);

private:
    void OnUpdate() override;
    void OnEnable() override;
    /// Lets every callback go.
    void OnDestroy() override;
    void Press();
    void ReleaseEvents();
    Vec2 GetTouchPoint();

    bool m_isPress = false;
    bool m_isTap = false;       ///< The touch still counts as a tap.
    bool m_isLongPress = false; ///< The long press has been reported.
    bool m_isFlickStart = false;
    float m_pressingTime = 0;   ///< Real seconds held.
    float m_flickStartTime = 0; ///< Real time since start-up when the flick started.
    Vec2 m_touchPosition{};     ///< At the press, and after a release at the release.
    Vec2 m_lastPosition{};      ///< Of the last frame while held.
    Vec2 m_flickDirection{};    ///< The release point less the press point.
    int m_multiTouchCount = 0;
    int m_touchFingerID = -1;
    Vec2 m_prevTouchPoint{}; ///< The followed finger's last known point.
};

} // namespace kelm
