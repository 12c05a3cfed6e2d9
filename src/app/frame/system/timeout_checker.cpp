/*
 * Polls a condition across frames until it holds or a real-time deadline passes.
 */
#include "app/frame/system/timeout_checker.h"

#include "core/scene/frame_wait_utils.h"
#include "platform/scene/time.h"

namespace kelm {

void TimeoutChecker::Check(Func<bool()> isSuccessful, float seconds, Action<> onTimeout) {
    const double deadline = Time::UnscaledNow() + seconds;
    FrameWaitUtils::CallWaitForCondition([=] { return isSuccessful() || Time::UnscaledNow() >= deadline; },
                                         [=] {
                                             // The wait ends for either reason, so the condition
                                             // is asked again; success on the deadline's own frame
                                             // still counts.
                                             if (!isSuccessful()) onTimeout();
                                         });
}

} // namespace kelm
