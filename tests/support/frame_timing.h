#pragma once

#include "platform/scene/frame.h"
#include "platform/widgets/scroll_view.h"

#include <chrono>
#include <cmath>

// The work of undrawn frames, for the benchmarks of screens.
namespace kelm::test {

inline constexpr float FRAME_SECONDS = 1 / 60.0f;

/// The work of one undrawn frame, in seconds.
inline double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame::Step(FRAME_SECONDS, false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// One undrawn frame after another of a list running to and fro by `step` design units a frame; their mean
/// work.
inline double TimeScrolling(const Ref<ScrollView>& view, int frames, float step) {
    double seconds = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float amount = view->DragAmount().y;
        if (amount <= 0 || amount >= 1) step = std::copysign(step, 0.5f - amount);
        view->MoveRelative({0, step});
        seconds += TimeFrame();
    }
    return seconds / frames;
}

} // namespace kelm::test
