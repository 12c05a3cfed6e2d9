#pragma once

#include "base/ref.h"

namespace kelm {
class SoundSource;
} // namespace kelm

namespace kelm::timing_adjust {

/// The timing music from its start, once, even if it is playing already; null when it cannot be played.
Ref<SoundSource> PlayTapMusic();
/// Whether the music has played to its end.
bool HasPlayedToEnd(const SoundSource& music);

} // namespace kelm::timing_adjust
