#pragma once

#include "platform/tween/tween.h"

namespace kelm::adventure {

/// Brings a running operation to its end state at once, which reports its end. Harmless once that has
/// happened. Empty when there is nothing to cut short.
using Finish = Action<>;

/// What every timed operation of a story is given.
struct Cue {
    /// Go straight to the end state.
    bool isSkip = false;
    Action<> onEnded;
    /// The skip flag as it stands now, for a later step of a command that takes several; `isSkip` without it.
    Func<bool()> isSkipping{};

    bool IsSkippingNow() const { return isSkipping ? isSkipping() : isSkip; }

    /// For an operation that is over as soon as it has begun.
    Finish End() const {
        onEnded();
        return {};
    }

    /// Ends with the tween, after `last`.
    Finish Follow(const Tween& tween, Action<> last = {}) const {
        tween.OnComplete([last, onEnded = onEnded] {
            last();
            onEnded();
        });
        if (!isSkip) return [tween] { tween.Complete(); };
        tween.Complete();
        return {};
    }
};

/// Runs `step` with a share that goes evenly from 0, given at once, to 1. It may capture a bare `owner`.
inline Tween Glide(const Ref<Object>& owner, float seconds, const Action<float>& step) {
    step(0);
    return TweenUtils::To(owner, step, 0, 1, seconds).SetEase(Ease::Linear);
}

} // namespace kelm::adventure
