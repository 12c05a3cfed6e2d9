#pragma once

#include "base/types.h"

/// The frame clock, in seconds. It moves only in `Frame::Step`, so a run can be repeated exactly.
namespace kelm::Time {

/// The length of this frame, times the time scale.
float DeltaTime();
float UnscaledDeltaTime();
/// Game time since start-up: the sum of `DeltaTime()`.
double Now();
/// The sum of `UnscaledDeltaTime()`.
double UnscaledNow();
/// Frames begun so far.
i64 FrameCount();

float TimeScale();
/// Takes effect with the next frame. Negative values and NaN count as 0.
void SetTimeScale(float scale);

} // namespace kelm::Time
