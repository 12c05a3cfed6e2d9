#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "platform/tween/curve.h"

namespace kelm {

KELM_ENUM(LoopType, Restart, Yoyo, Incremental);

class TweenState;

/// A handle to a value that moves over time. A tween starts by itself, applies nothing before the next tween
/// phase, and runs on whether or not a handle is kept. Once it has completed or been killed it lets go of its
/// callbacks. Every operation is safe inside a callback, and does nothing on an empty or finished handle.
///
///     m_fade = Tweens::To(Weak(this, &Curtain::SetAlpha), 0, 1,
///     0.3f).SetEase(Ease::Linear).OnComplete(next);
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(Ptr<TweenState> state) : m_state(std::move(state)) {}

    // Settings. Make them before the first step, and before putting the tween into a sequence.

    /// The default is `Ease::OutQuad`; a sequence's is `Ease::Linear`, which leaves its parts at their own
    /// pace.
    Tween SetEase(Ease ease) const;
    /// The curve's whole length is fitted to the duration. A curve without keys changes nothing.
    Tween SetEase(const Curve& curve) const;
    /// Waited out once, not per loop.
    Tween SetDelay(float seconds) const;
    Tween SetDelay(bool condition, float seconds) const { return condition ? SetDelay(seconds) : *this; }
    /// The number of plays in all; negative is endless, and 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale. What is inside a sequence follows the sequence.
    Tween SetUnscaled(bool unscaled = true) const;

    /// Each of these replaces the earlier callback. `OnStart` runs when the delay is over.
    Tween OnStart(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;
    /// The callback is dropped if `owner` is destroyed by then.
    Tween OnCompleteSafe(const Ref<Object>& owner, Action<> callback) const;
    /// Runs once when the tween is let go: after its completions, when it is killed, or when the sequence
    /// that holds it is. A tween in a sequence is let go with the sequence, not at its own end.
    Tween OnKill(Action<> callback) const;

    /// Resumes after `Pause`.
    Tween Play() const;
    Tween Pause() const;
    /// Goes back to the start of its delay and plays on from there, its start callback again included. Does
    /// nothing to a finished tween or to one that a sequence holds.
    Tween Restart() const;
    /// Jumps to the end and runs the completions at once, nested ones too, but not the callbacks that a
    /// sequence has still ahead. Does nothing to an endless tween.
    void Complete() const;
    /// Stops where it is, without any callback, unless asked to complete first.
    void Kill(bool complete = false) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsIdle() const { return !IsPlaying(); }
    /// With the delay and all loops; infinite for an endless tween.
    float Duration() const;
    /// Whether the handle has been given a tween, finished or not.
    explicit operator bool() const { return static_cast<bool>(m_state); }

protected:
    friend class TweenSequence;

    Ptr<TweenState> m_state;
};

/// Tweens, pauses and callbacks on one time line. An empty `Tween` is skipped. The settings of `Tween` give a
/// plain `Tween` back, so make them last.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Append(const Tween& tween) const;
    /// Beginning with what was last appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendInterval(bool condition, float seconds) const {
        return condition ? AppendInterval(seconds) : *this;
    }
    TweenSequence AppendCallback(Action<> callback) const;
    TweenSequence InsertCallback(float atSeconds, Action<> callback) const;
};

namespace Tweens {

/// Hands the value to `setter` at each step. A duration of 0 or less, or NaN, completes at the first step.
Tween To(Action<float> setter, float from, float to, float seconds);
TweenSequence Sequence();

} // namespace Tweens

namespace TweenUtils {

/// A tween whose setter is skipped once `owner` is destroyed, so the setter may capture a bare `this`.
/// The tween itself runs on, and completes.
Tween To(const Ref<Object>& owner, Action<float> setter, float from, float to, float seconds);

} // namespace TweenUtils

template <std::derived_from<Tween> T>
void CompleteAll(const List<T>& tweens) {
    for (const Tween& tween : List<T>(tweens)) tween.Complete(); // A copy, since completions change the list.
}

template <std::derived_from<Tween> T>
void KillAll(const List<T>& tweens) {
    for (const Tween& tween : tweens) tween.Kill();
}

template <std::derived_from<Tween> T>
void KillAllAndClear(List<T>& tweens) {
    KillAll(std::exchange(tweens, {}));
}

} // namespace kelm
