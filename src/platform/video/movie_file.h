#pragma once

#include "platform/audio/sample_stream.h"

#include <filesystem>

namespace kelm {

/// The pictures of an MP4 file, decoded in order.
class MovieFile {
public:
    /// Throws an `Error` that names the file when it is missing or holds no movie.
    explicit MovieFile(std::filesystem::path file);
    ~MovieFile();

    int Width() const;
    int Height() const;
    double Seconds() const;

    /// Decodes up to the picture that shows at `seconds`. True if `Pixels` has changed. A movie that is
    /// damaged half way simply ends there.
    bool AdvanceTo(double seconds);
    /// Every picture has been decoded.
    bool IsAtEnd() const;
    /// RGBA, top row first; empty before the first picture.
    const Bytes& Pixels() const;

    bool HasSound() const;
    /// The sound track from its start, in stereo. It cannot seek.
    std::unique_ptr<SampleStream> OpenSound() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kelm
