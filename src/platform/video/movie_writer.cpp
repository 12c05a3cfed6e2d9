/*
 * Encodes pictures and optional sound into an MP4 file. `Write` sets up the encoders first, since
 * the header describes their streams, then writes the header, all the sound, all the pictures and
 * the trailer. Both kinds of frame pass through `Encode`, which moves packets from the encoder to
 * the file. FFmpeg errors given to `Check` become a thrown error with the file's name.
 */
#include "platform/video/movie_writer.h"

#include "base/error.h"
#include "platform/video/ffmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace kelm {
namespace {

class Writer {
public:
    Writer(const std::filesystem::path& file, const MovieContent& content)
        : m_file(file.string()), m_content(content) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* output = nullptr;
        Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr));
        m_output.reset(output);
    }
    // The output context does not close its file when freed, so this comes first; the field is
    // destroyed after this body.
    ~Writer() { avio_closep(&m_output->pb); }

    void Write() {
        const Encoder pictures =
            AddEncoder(AV_CODEC_ID_H264, m_content.FramesPerSecond, [&](AVCodecContext& codec) {
                codec.width = m_content.Width;
                codec.height = m_content.Height;
                codec.pix_fmt = AV_PIX_FMT_YUV420P;
                // The results are not checked, so an H.264 encoder that lacks these options runs
                // with its own defaults.
                av_opt_set(codec.priv_data, "preset", "superfast", 0);
                av_opt_set(codec.priv_data, "crf", "22", 0);
            });
        optional<Encoder> sound;
        if (!m_content.Sound.empty())
            sound = AddEncoder(AV_CODEC_ID_AAC, m_content.SoundRate, [&](AVCodecContext& codec) {
                codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
                codec.sample_rate = m_content.SoundRate;
                av_channel_layout_default(&codec.ch_layout, 2);
                av_opt_set(codec.priv_data, "aac_coder", "fast", 0);
            });

        // Opening empties an existing file, so it waits until both encoders have been set up; a
        // failure before this leaves the old file as it was.
        Check(avio_open(&m_output->pb, ("file:" + m_file).c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(m_output.get(), nullptr));
        if (sound) WriteSound(*sound);
        WritePictures(pictures);
        // Writes out packets still held for interleaving, and the index without which an MP4 file
        // does not play.
        Check(av_write_trailer(m_output.get()));
    }

private:
    struct Encoder {
        ffmpeg::Codec Codec;
        AVStream* Stream;
    };

    void Check(int result) const {
        char text[AV_ERROR_MAX_STRING_SIZE];
        if (result < 0)
            Throw(ErrorKind::Io, "Cannot write {}: {}", m_file,
                  av_make_error_string(text, sizeof text, result));
    }

    Encoder AddEncoder(AVCodecID id, int ticksPerSecond,
                       const std::function<void(AVCodecContext&)>& configure) {
        const AVCodec* kind = avcodec_find_encoder(id);
        Check(kind ? 0 : AVERROR_ENCODER_NOT_FOUND);
        Encoder encoder{ffmpeg::Codec(avcodec_alloc_context3(kind)),
                        avformat_new_stream(m_output.get(), nullptr)};
        // One tick is one picture or one sample, so timestamps are plain picture and sample
        // numbers.
        encoder.Codec->time_base = {1, ticksPerSecond};
        // MP4 keeps the codec's headers in the file header and not in the packets. The flag has to
        // be set before the encoder opens, and the parameters copied after it, when those headers
        // exist.
        encoder.Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(*encoder.Codec);
        Check(avcodec_open2(encoder.Codec.get(), kind, nullptr));
        Check(avcodec_parameters_from_context(encoder.Stream->codecpar, encoder.Codec.get()));
        return encoder;
    }

    /// No frame ends the stream.
    void Encode(const Encoder& encoder, const AVFrame* frame) {
        Check(avcodec_send_frame(encoder.Codec.get(), frame));
        const ffmpeg::Packet packet(av_packet_alloc());
        // An encoder may hold frames back, so one frame can yield no packet or several.
        while (avcodec_receive_packet(encoder.Codec.get(), packet.get()) >= 0) {
            packet->duration = std::max<i64>(packet->duration, 1);
            // The muxer may change the stream's time base when it writes the header, so it is read
            // here. With 1/15360, picture 3 at 30 per second gets timestamp 1536.
            av_packet_rescale_ts(packet.get(), encoder.Codec->time_base, encoder.Stream->time_base);
            packet->stream_index = encoder.Stream->index;
            // Takes the packet's data and leaves it blank, ready for the next round.
            Check(av_interleaved_write_frame(m_output.get(), packet.get()));
        }
    }

    void WritePictures(const Encoder& encoder) {
        const int width = m_content.Width, height = m_content.Height;
        const ffmpeg::Scaler scaler(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height,
                                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                                   nullptr));
        for (int index = 0; index < m_content.FrameCount; ++index) {
            // A new frame each time, since the encoder may still refer to earlier ones.
            const ffmpeg::Frame frame(av_frame_alloc());
            frame->width = width;
            frame->height = height;
            frame->format = AV_PIX_FMT_YUV420P;
            frame->pts = index;
            Check(av_frame_get_buffer(frame.get(), 0));
            const Bytes pixels = m_content.Picture(index);
            // The scaler trusts the size it is given and would read past a shorter buffer; 1280 by
            // 720 needs 3,686,400 bytes.
            Check(pixels.size() == size_t(width) * size_t(height) * 4 ? 0 : AVERROR_INVALIDDATA);
            const u8* planes[4] = {pixels.data()};
            const int strides[4] = {width * 4};
            sws_scale(scaler.get(), planes, strides, 0, height, frame->data, frame->linesize);
            Encode(encoder, frame.get());
        }
        Encode(encoder, nullptr);
    }

    void WriteSound(const Encoder& encoder) {
        const size_t frames = m_content.Sound.size() / 2, block = size_t(encoder.Codec->frame_size);
        // The encoder takes blocks of a fixed size, of which the last may be shorter: 2500 frames
        // in blocks of 1024 go in as 1024, 1024 and 452.
        for (size_t first = 0; first < frames; first += block) {
            const ffmpeg::Frame frame(av_frame_alloc());
            frame->nb_samples = int(std::min(block, frames - first));
            frame->format = AV_SAMPLE_FMT_FLTP;
            frame->pts = i64(first);
            av_channel_layout_default(&frame->ch_layout, 2);
            Check(av_frame_get_buffer(frame.get(), 0));
            for (size_t i = 0; i < size_t(frame->nb_samples) * 2; ++i)
                reinterpret_cast<float*>(frame->data[i % 2])[i / 2] = m_content.Sound[first * 2 + i];
            Encode(encoder, frame.get());
        }
        Encode(encoder, nullptr);
    }

    string m_file;
    const MovieContent& m_content;
    ffmpeg::Output m_output;
};

} // namespace

void WriteMovie(const std::filesystem::path& file, const MovieContent& content) {
    Writer(file, content).Write();
}

} // namespace kelm
