/*
 * Builds a timeout out of a conditional wait. The wait ends on success or when the time has run
 * out, and the action that follows asks `isSuccessful` again to tell the two apart. Both forms of
 * `Check` share the two helpers and differ in whether the wait has an owner.
 */
#include "app/system/timeout_checker.h"

#include "core/scene/frame_wait_utils.h"
#include "platform/scene/time.h"

namespace kelm::TimeoutChecker {

namespace {

/// Holds on a success, or once the real time counted before this call has reached `seconds`.
Func<bool()> SucceedsOrRunsOut(const Func<bool()>& isSuccessful, float seconds) {
    return [isSuccessful, seconds, elapsed = 0.f]() mutable {
        // `exchange` yields the time before this frame is added. With `seconds` at 1 and frames of
        // 0.5 s the calls see 0, 0.5 and 1, so the third ends the wait.
        const float counted = std::exchange(elapsed, elapsed + Time::UnscaledDeltaTime());
        return isSuccessful() || counted >= seconds;
    };
}

Action<> UnlessSuccessful(const Func<bool()>& isSuccessful, Action<> onTimeout) {
    return [isSuccessful, onTimeout] {
        // A success that arrives together with the timeout still counts. The question is put again
        // here after the wait has ended, so asking it must not change its answer.
        if (!isSuccessful()) onTimeout();
    };
}

} // namespace

void Check(Func<bool()> isSuccessful, float seconds, Action<> onTimeout) {
    FrameWaitUtils::CallWaitForCondition(SucceedsOrRunsOut(isSuccessful, seconds),
                                         UnlessSuccessful(isSuccessful, std::move(onTimeout)));
}

void Check(const Ref<SceneNode>& owner, Func<bool()> isSuccessful, float seconds, Action<> onTimeout) {
    FrameWaitUtils::CallWaitForCondition(owner, SucceedsOrRunsOut(isSuccessful, seconds),
                                         UnlessSuccessful(isSuccessful, std::move(onTimeout)));
}

} // namespace kelm::TimeoutChecker
