#pragma once

#include "base/types.h"

#include <filesystem>
#include <functional>
#include <span>

namespace kelm {

struct MovieContent {
    int Width = 0, Height = 0; ///< Even numbers.
    int FramesPerSecond = 30;
    int FrameCount = 0;
    /// The RGBA pixels of a frame, top row first. Asked for each frame in order.
    std::function<Bytes(int frame)> Picture;
    std::span<const float> Sound = {}; ///< Left and right in turn; may be empty.
    int SoundRate = 44100;
};

/// Writes an MP4 file of H.264 and AAC. Throws an `Error` that names the file.
void WriteMovie(const std::filesystem::path& file, const MovieContent& content);

} // namespace kelm
