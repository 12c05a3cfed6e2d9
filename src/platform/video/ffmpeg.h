/*
 * Wraps FFmpeg's C objects in `unique_ptr`s that free each one with its matching FFmpeg function.
 */
#pragma once

// Only for the source files that wrap FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace kelm::ffmpeg {

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        // `av_frame_free` takes the address of the pointer and clears it, while `sws_freeContext`
        // takes the pointer itself. Testing the argument type lets one deleter serve both kinds.
        if constexpr (std::is_invocable_v<decltype(Free), T**>)
            Free(&object);
        else
            Free(object);
    }
};

using Input = std::unique_ptr<AVFormatContext, Deleter<avformat_close_input>>;
using Output = std::unique_ptr<AVFormatContext, Deleter<avformat_free_context>>;
using Codec = std::unique_ptr<AVCodecContext, Deleter<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Deleter<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Deleter<av_frame_free>>;
using Scaler = std::unique_ptr<SwsContext, Deleter<sws_freeContext>>;
using Resampler = std::unique_ptr<SwrContext, Deleter<swr_free>>;

} // namespace kelm::ffmpeg
