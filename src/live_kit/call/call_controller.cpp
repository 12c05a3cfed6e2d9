/*
 * Sorts what a finger does on one pad into taps, long presses and flicks. OnPress counts the
 * fingers and lets the first one start a press, OnUpdate measures time and distance while it is
 * held and reports a long press on the spot, and the last finger up sends the remaining events
 * through ReleaseEvents. OnPressUp is raised for that release even when CanRelease refuses the
 * rest.
 */
#include "live_kit/call/call_controller.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(CallController)

CallController::DirectionType CallController::DirectionOf(Vec2 move) {
    // With both signs flipped, right (1, 0) gives -90 degrees and left (-1, 0) gives 90. The 45
    // added below centres each quarter on its direction: right becomes 135 / 90 = 1, left 315 / 90
    // = 3. Just left of straight up is close to 180, whose quotient of 4 the remainder folds back
    // to 0.
    const float degrees = glm::degrees(std::atan2(-move.x, -move.y));
    // The number is cast straight to the enum, so UP, RIGHT, DOWN, LEFT must keep that order.
    return static_cast<DirectionType>(int((degrees + 180 + 45) / 90) % 4);
}

void CallController::Reset(bool isReset) {
    if (!isReset) return;
    m_isTap = m_isLongPress = m_isFlickStart = false;
    m_pressingTime = 0;
    m_flickStartTime = 0;
    m_touchPosition = m_lastPosition = m_flickDirection = Vec2(0);
}

void CallController::OnPress(bool isDown) {
    if (isDown) {
        if (++m_multiTouchCount > 1) return; // another finger holds the pad already
        return Press();
    }
    // Compared before it is lowered: with two fingers down, the first release compares 2 and
    // returns, the second compares 1 and goes on.
    if (m_multiTouchCount-- > 1) return; // another finger still holds the pad
    OnPressUp();
    if (CanRelease()) ReleaseEvents();
    m_isPress = false;
    // Moved only after ReleaseEvents, which measures the flick from the press point.
    m_touchPosition = GetTouchPoint();
}

void CallController::Press() {
    OnPressDown();
    Reset(true);
    m_isPress = true;
    // The finger on this pad, which need not be the first on the screen: the other pad may be held.
    m_prevTouchPoint = Pointer::ScreenPosition();
    // Stays -1 if no touch sits exactly at the pointer. GetTouchPoint then adopts the first touch
    // or, without touches, returns the pointer's position.
    m_touchFingerID = -1;
    for (const Touch& touch : Input::Touches()) {
        if (touch.position == m_prevTouchPoint) m_touchFingerID = touch.fingerId;
    }
    m_touchPosition = GetTouchPoint();
}

void CallController::OnUpdate() {
    if (!m_isPress) return;
    m_lastPosition = GetTouchPoint();
    m_pressingTime += Time::UnscaledDeltaTime();
    m_isTap = m_pressingTime <= LONG_PRESS_DECISION_TIME && !m_isFlickStart;
    if (!m_isFlickStart && glm::distance(m_lastPosition, m_touchPosition) >= MOVE_DECISION_LENGTH) {
        m_isFlickStart = true;
        m_flickStartTime = static_cast<float>(Time::UnscaledNow());
    }
    if (m_pressingTime > LONG_PRESS_DECISION_TIME && !m_isLongPress) {
        m_isLongPress = true;
        OnLongPress();
    }
}

void CallController::ReleaseEvents() {
    if (m_isTap) OnTap();
    if (m_isLongPress) OnRelease();
    m_flickDirection = GetTouchPoint() - m_touchPosition;
    // The time runs from the start of the movement, not from the press, so a long press can end in
    // a flick too. Pressed at (100, 100), seen at (116, 100) and released at (130, 100) 0.3
    // seconds later, the finger has flicked right.
    const bool isQuick =
        m_isFlickStart && static_cast<float>(Time::UnscaledNow()) - m_flickStartTime < FLICK_DECISION_TIME;
    if (isQuick && glm::length(m_flickDirection) >= FLICK_DECISION_LENGTH) {
        const DirectionType direction = DirectionOf(m_flickDirection);
        using enum DirectionType;
        CallEvent(direction == UP, OnFlickUp);
        CallEvent(direction == RIGHT, OnFlickRight);
        CallEvent(direction == DOWN, OnFlickDown);
        CallEvent(direction == LEFT, OnFlickLeft);
    }
    OnInputed(m_pressingTime, m_lastPosition);
}

// A disabled pad hears no release. A touch that ended meanwhile is dropped unreported; one still down goes
// on.
void CallController::OnEnable() {
    if (m_multiTouchCount == 0) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == m_touchFingerID && touch.IsDown()) return;
    }
    m_isPress = false;
    m_multiTouchCount = 0;
}

void CallController::OnDestroy() {
    OnPressDown = OnLongPress = OnPressUp = OnTap = OnRelease = {};
    OnFlickUp = OnFlickDown = OnFlickLeft = OnFlickRight = {};
    CanRelease = {};
    OnInputed = {};
}

Vec2 CallController::GetTouchPoint() {
    if (Input::Touches().empty()) {
        m_touchFingerID = -1;
        return m_prevTouchPoint;
    }
    if (m_touchFingerID < 0) {
        const Touch& first = Input::Touches().front();
        m_touchFingerID = first.fingerId;
        m_prevTouchPoint = first.position;
        return m_prevTouchPoint;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == m_touchFingerID) m_prevTouchPoint = touch.position;
    }
    return m_prevTouchPoint;
}

} // namespace kelm
