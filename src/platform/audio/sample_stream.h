#pragma once

#include "base/ptr.h"
#include "base/types.h"

#include <span>

namespace kelm {

/// Sound that is decoded as it is played. A frame is one sample of each channel.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    virtual int Channels() const = 0; ///< 1 or 2.
    virtual int Rate() const = 0;     ///< Frames a second.
    /// Fills `samples`, channels in turn, and gives the number of frames read: 0 at the end.
    virtual size_t Read(std::span<float> samples) = 0;
    /// False if the stream cannot go there.
    virtual bool Seek(i64 frame) = 0;
};

/// Decodes an Ogg Vorbis or WAV file. Throws an `Error` that names it when it is neither.
std::unique_ptr<SampleStream> OpenSoundFile(Bytes file, string_view name);

/// The Ogg Vorbis file of `samples`, channels in turn. The same samples always give the same bytes.
Bytes EncodeOgg(std::span<const float> samples, int channels, int rate);

} // namespace kelm
