/*
 * Moves a tween's progress by the time of the frame, maps it through the curve and hands it to
 * Apply, while the spring mover steps its object towards a target until it arrives. Progress runs
 * from 0 to 1, or to 2 for a ping-pong.
 */
#include "platform/widgets/widget_tweens.h"

#include "platform/scene/time.h"
#include "platform/widgets/spring.h"
#include "platform/widgets/widget.h"

namespace kelm {

KELM_COMPONENT(AlphaTween)
KELM_COMPONENT(SpringMover)

void WidgetTween::Play(bool forward) {
    m_forward = forward;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    m_progress = m_forward ? 0 : 1;
    m_waited = 0;
    Sample();
}

void WidgetTween::Replay() {
    PlayForward();
    ResetToBeginning();
}

void WidgetTween::Sample() {
    const float along = m_progress > 1 ? 2 - m_progress : m_progress; // the way back of a ping-pong is 1 to 2
    Apply(m_curve ? m_curve.Evaluate(along) : along);
}

void WidgetTween::OnUpdate() {
    const float elapsed = m_ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // With 0.05 seconds of delay left in a frame of 0.1, the other 0.05 already moves the tween.
    const float waiting = std::clamp(m_delay - m_waited, 0.f, elapsed);
    m_waited += waiting;
    if (waiting == elapsed) return;

    const float step = m_duration > 0 ? (elapsed - waiting) / m_duration : 1;
    m_progress += m_forward ? step : -step;
    const bool ended = m_loop == Style::Once && (m_forward ? m_progress >= 1 : m_progress <= 0);
    // A reversed ping-pong at -0.1 wraps to 1.9, which is sampled as 0.1.
    m_progress = m_loop == Style::Once ? std::clamp(m_progress, 0.f, 1.f)
                                       : glm::mod(m_progress, m_loop == Style::Loop ? 1.f : 2.f);
    Sample();
    if (!ended) return;
    // Disabled before the event, so a handler can replay the tween and it stays enabled.
    SetEnabled(false);
    OnFinished();
}

void AlphaTween::Apply(float amount) {
    GetComponent<Widget>()->SetAlpha(ValueAt(amount));
}

void SpringMover::MoveTo(Vec2 target, Action<> onFinished) {
    m_target = target;
    m_onFinished = std::move(onFinished);
}

void SpringMover::Stop() {
    m_target.reset();
    m_onFinished = {};
}

void SpringMover::OnUpdate() {
    if (!m_target) return;
    const Vec2 next = SpringStep(LocalPosition(), *m_target, m_strength, Time::UnscaledDeltaTime());
    SetLocalPosition(next);
    if (next != *m_target) return;
    // Cleared before the call, so the callback may start a new move.
    m_target.reset();
    m_onFinished.Take()();
}

} // namespace kelm
