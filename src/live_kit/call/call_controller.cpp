#include "live_kit/call/call_controller.h"

#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(CallController)

CallController::DirectionType CallController::DirectionOf(Vec2 move) {
    const float degrees = glm::degrees(std::atan2(-move.x, -move.y));
    return static_cast<DirectionType>(int((degrees + 180 + 45) / 90) % 4);
}

void CallController::Reset(bool isReset) {
    if (isReset && m_gesture) m_gesture = Gesture{.start = m_touchPoint, .last = m_touchPoint};
}

void CallController::OnPress(bool isDown) {
    if (isDown) {
        if (++m_multiTouchCount == 1) Press();
    } else if (m_multiTouchCount > 0 && --m_multiTouchCount == 0) {
        OnPressUp();
        const optional<Gesture> gesture = std::exchange(m_gesture, std::nullopt);
        if (gesture && CanRelease()) Release(*gesture);
    }
}

void CallController::Press() {
    OnPressDown();
    // The finger on this pad, which need not be the first on the screen: the other pad may be held.
    m_touchPoint = Pointer::ScreenPosition();
    m_finger.reset();
    for (const Touch& touch : Input::Touches()) {
        if (touch.position == m_touchPoint) m_finger = touch.fingerId;
    }
    m_gesture = Gesture{.start = m_touchPoint, .last = m_touchPoint};
    if (m_ripple) {
        m_ripple->SetLocalPosition(Pointer::PositionIn(*this));
        m_ripple->Play();
    }
}

void CallController::OnUpdate() {
    if (!m_gesture) return;
    Gesture& gesture = *m_gesture;
    gesture.last = GetTouchPoint();
    gesture.heldSeconds += Time::UnscaledDeltaTime();
    const bool isLong = gesture.heldSeconds > LONG_PRESS_DECISION_TIME;
    gesture.isTap = !isLong && !gesture.flickStartTime;
    if (!gesture.flickStartTime && glm::distance(gesture.last, gesture.start) >= MOVE_DECISION_LENGTH)
        gesture.flickStartTime = Time::UnscaledNow();
    if (isLong && !std::exchange(gesture.isLongPress, true)) OnLongPress();
}

void CallController::Release(const Gesture& gesture) {
    if (gesture.isTap) OnTap();
    if (gesture.isLongPress) OnRelease();
    const Vec2 move = GetTouchPoint() - gesture.start;
    const bool isQuick =
        gesture.flickStartTime && Time::UnscaledNow() - *gesture.flickStartTime < FLICK_DECISION_TIME;
    if (isQuick && glm::length(move) >= FLICK_DECISION_LENGTH) {
        const DirectionType direction = DirectionOf(move);
        using enum DirectionType;
        CallEvent(direction == UP, OnFlickUp);
        CallEvent(direction == RIGHT, OnFlickRight);
        CallEvent(direction == DOWN, OnFlickDown);
        CallEvent(direction == LEFT, OnFlickLeft);
    }
    OnInputed(gesture.heldSeconds, gesture.last);
}

void CallController::OnDisable() {
    m_gesture.reset();
    m_multiTouchCount = 0;
}

Vec2 CallController::GetTouchPoint() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == m_finger) m_touchPoint = touch.position;
    }
    return m_touchPoint;
}

} // namespace kelm
