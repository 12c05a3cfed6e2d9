/*
 * Starts each kind's shared tweens once between frame resets, and builds those tweens and their
 * setters.
 */
#include "ui/effects/shared_loops.h"

#include "platform/scene/frame.h"
#include "platform/tween/ease.h"

namespace kelm::SharedLoops {
namespace {

std::vector<bool*> started;
const FrameHook forgetStarted(FramePhase::Reset, [] {
    // The list is emptied as it is taken, so a kind started again is listed once, not twice.
    for (bool* isPlaying : std::exchange(started, {})) *isPlaying = false;
});

} // namespace

bool StartOnce(bool& isPlaying) {
    if (isPlaying) return false;
    isPlaying = true;
    started.push_back(&isPlaying);
    return true;
}

Tween Endless(Action<float> setter, float from, float to, float seconds, LoopType loop) {
    return Tweens::To(std::move(setter), from, to, seconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::ENDLESS, loop)
        .SetUnscaled();
}

Action<float> Into(float& value) {
    // Captured by reference, so `value` must outlive the tween.
    return [&value](float now) { value = now; };
}

} // namespace kelm::SharedLoops
