#pragma once

#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace kelm {

/// An animation that a layout puts on an object. It runs while it is enabled, in unscaled time unless told
/// otherwise, and one that is played once disables itself at its end.
class WidgetTween : public Component {
public:
    KELM_NESTED_ENUM(Style, Once, Loop, PingPong);

    /// These go on from where the tween is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Shows the value that the present direction starts from.
    void ResetToBeginning();
    /// From the start, forwards.
    void Replay();
    void SetDuration(float seconds) { m_duration = seconds; }

    Event<> OnFinished;

protected:
    void OnEnable() override { Sample(); }
    /// `amount` runs from 0 to 1, or beyond with an overshooting curve.
    virtual void Apply(float amount) = 0;

private:
    void OnUpdate() override;
    void Sample();

    float m_duration = 1;
    float m_delay = 0;
    /// Linear when left out.
    Curve m_curve;
    Style m_loop = Style::Once;
    bool m_ignoreTimeScale = true;

    float m_progress = 0;
    float m_waited = 0;
    bool m_forward = true;

    KELM_FIELDS(m_duration, m_delay, m_curve, m_loop, m_ignoreTimeScale)
};

/// A tween between two values.
template <class T>
class ValueTween : public WidgetTween {
public:
    void SetRange(const T& from, const T& to) {
        m_from = from;
        m_to = to;
    }

protected:
    ValueTween(T from, T to) : m_from(from), m_to(to) {}
    T ValueAt(float amount) const { return m_from + (m_to - m_from) * amount; }

private:
    T m_from;
    T m_to;

    KELM_MORE_FIELDS(WidgetTween, m_from, m_to)
};

class AlphaTween : public ValueTween<float> {
public:
    AlphaTween() : ValueTween(0, 1) {}

protected:
    void Apply(float amount) override;
};

/// Glides its object to a local position, in unscaled time.
class SpringMover : public Component {
public:
    /// A later call, or `Stop`, drops the callback.
    void MoveTo(Vec2 target, Action<> onFinished = {});
    void Stop();
    /// Glides on to the target without calling back.
    void DropOnFinished() { m_onFinished = {}; }
    bool IsMoving() const { return m_target.has_value(); }
    void SetStrength(float strength) { m_strength = strength; }

private:
    void OnUpdate() override;

    /// Most of the way takes 1 / strength seconds.
    float m_strength = 10;
    optional<Vec2> m_target;
    Action<> m_onFinished;

    KELM_FIELDS(m_strength)
};

} // namespace kelm
