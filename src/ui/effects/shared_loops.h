#pragma once

// The endless tweens that every effect of one kind reads, each started once for the run.

#include "platform/tween/tween.h"

namespace kelm::SharedLoops {

/// Whether a kind's shared tweens are still to be started; from now on they count as started, until a reset
/// of the whole frame lets go of every tween.
bool StartOnce(bool& isPlaying);
/// An endless linear tween in unscaled time.
Tween Endless(Action<float> setter, float from, float to, float seconds, LoopType loop = LoopType::Restart);
/// The setter of a shared value.
Action<float> Into(float& value);

} // namespace kelm::SharedLoops
