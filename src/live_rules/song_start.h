#pragma once

#include "base/numeric.h"

#include <algorithm>

namespace kelm {

/// When and where to start a song's audio so that what is heard is at the music time less the song's delay.
struct SongStart {
    float WaitSeconds = 0;
    int OffsetMilliseconds = 0;

    /// All in seconds; `latency` is that of the sound output.
    static SongStart At(float musicTime, float delay, float latency) {
        const float time = std::max(musicTime, 0.f);
        return {std::max(delay - time - latency, 0.f), ToInt(std::max(latency + time - delay, 0.f) * 1000)};
    }
};

} // namespace kelm
