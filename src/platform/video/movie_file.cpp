/*
 * Decodes an MP4 file with FFmpeg into RGBA pictures and stereo float samples. The picture side
 * stays one decoded picture ahead: the time of `Next` decides when it becomes `Shown`, and just
 * the last picture reached in a step is converted. Sound opens the file a second time, so that
 * reading it does not move the pictures, and keeps samples that were decoded but not yet asked
 * for.
 */
#include "platform/video/movie_file.h"

#include "base/error.h"
#include "base/list.h"
#include "platform/video/ffmpeg.h"

namespace kelm {
namespace {

constexpr i64 MAX_PIXELS = 4096 * 2304;
constexpr int SOUND_RATE = 44100;
/// The scaler writes whole vectors, so it may run a little past the last row.
constexpr size_t SCALER_SLACK_BYTES = 64;

/// One stream of a file with its decoder. Pictures and sound each read the file at their own pace.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* input = nullptr;
        // A fixed container and protocol, so that a downloaded file cannot name other files or addresses.
        avformat_open_input(&input, ("file:" + file.string()).c_str(), av_find_input_format("mp4"), nullptr);
        // A failed open frees the context and leaves `input` null. Both that and a missing stream
        // leave `Codec` empty, so one check below covers them.
        Input.reset(input);
        const AVCodec* decoder = nullptr;
        if (input && avformat_find_stream_info(input, nullptr) >= 0)
            m_index = av_find_best_stream(input, type, -1, -1, &decoder, 0);
        if (m_index >= 0) {
            Codec.reset(avcodec_alloc_context3(decoder));
            avcodec_parameters_to_context(Codec.get(), input->streams[m_index]->codecpar);
            // Must be set before the decoder opens; larger pictures then fail to decode.
            Codec->max_pixels = MAX_PIXELS;
        }
        if (!Codec || avcodec_open2(Codec.get(), decoder, nullptr) < 0)
            Throw(ErrorKind::InvalidData, "{}: not a movie, or a damaged one", file.string());
    }

    /// False at the end.
    bool Decode(AVFrame* frame) {
        int result;
        // EAGAIN means that the decoder wants more input. Packets of other streams are dropped.
        // When the file ends or cannot be read further, a null packet makes the decoder give out
        // the frames it still holds and then report its end, which leaves the loop.
        while ((result = avcodec_receive_frame(Codec.get(), frame)) == AVERROR(EAGAIN)) {
            if (av_read_frame(Input.get(), m_packet.get()) < 0)
                avcodec_send_packet(Codec.get(), nullptr);
            else if (m_packet->stream_index == m_index)
                avcodec_send_packet(Codec.get(), m_packet.get());
            // The packet is reused, and `av_read_frame` does not free what it held before.
            av_packet_unref(m_packet.get());
        }
        return result >= 0;
    }

    double SecondsOf(const AVFrame& frame) const {
        // A timestamp of 1024 in a time base of 1/12800 is 0.08 seconds.
        return double(frame.best_effort_timestamp) * av_q2d(Input->streams[m_index]->time_base);
    }

    ffmpeg::Input Input;
    ffmpeg::Codec Codec;

private:
    int m_index = -1;
    ffmpeg::Packet m_packet{av_packet_alloc()};
};

class SoundTrack final : public SampleStream {
public:
    explicit SoundTrack(const std::filesystem::path& file) : m_track(file, AVMEDIA_TYPE_AUDIO) {}

    int Channels() const override { return 2; }
    int Rate() const override { return SOUND_RATE; }
    bool Seek(i64) override { return false; }

    size_t Read(std::span<float> samples) override {
        // The span counts floats, but the result counts stereo frames. With 2048 floats pending
        // and room for 1000, 500 frames are copied and 1048 floats wait for the next call. A short
        // result means that the sound has ended.
        while (m_pending.size() < samples.size() && DecodeMore()) {
        }
        const size_t frames = std::min(m_pending.size(), samples.size()) / 2;
        std::copy_n(m_pending.begin(), frames * 2, samples.begin());
        m_pending.erase(m_pending.begin(), m_pending.begin() + i64(frames) * 2);
        return frames;
    }

private:
    bool DecodeMore() {
        const ffmpeg::Frame decoded(av_frame_alloc()), converted(av_frame_alloc());
        // The resampler is set up by its first `swr_convert_frame`, from the source frame and
        // these three fields, which also allocates the samples.
        av_channel_layout_default(&converted->ch_layout, 2);
        converted->format = AV_SAMPLE_FMT_FLT;
        converted->sample_rate = SOUND_RATE;
        if (!m_track.Decode(decoded.get()) ||
            swr_convert_frame(m_resampler.get(), converted.get(), decoded.get()) < 0)
            return false;
        const auto* first = reinterpret_cast<const float*>(converted->data[0]);
        m_pending.insert(m_pending.end(), first, first + converted->nb_samples * 2);
        return true;
    }

    Track m_track;
    ffmpeg::Resampler m_resampler{swr_alloc()};
    List<float> m_pending;
};

} // namespace

// The order of the fields matters: `HasNext` decodes the first picture into `Next`, and the size
// is then read from it. Later pictures of another size are scaled to that first one.
struct MovieFile::State {
    explicit State(std::filesystem::path file)
        : File(std::move(file)), Pictures(File, AVMEDIA_TYPE_VIDEO), HasNext(Pictures.Decode(Next.get())),
          Width(Next->width), Height(Next->height) {
        if (!HasNext) Throw(ErrorKind::InvalidData, "{}: the movie has no pictures", File.string());
    }

    void Convert() {
        // The call takes over the old scaler and either returns it or frees it and makes a new
        // one, hence `release` and not `get`.
        Scaler.reset(sws_getCachedContext(Scaler.release(), Shown->width, Shown->height,
                                          AVPixelFormat(Shown->format), Width, Height, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
        const size_t size = size_t(Width) * size_t(Height) * 4;
        Pixels.resize(size + SCALER_SLACK_BYTES);
        u8* planes[4] = {Pixels.data()};
        const int strides[4] = {Width * 4};
        if (Scaler) sws_scale(Scaler.get(), Shown->data, Shown->linesize, 0, Shown->height, planes, strides);
        // Cuts the slack off again, so callers see exactly width * height * 4 bytes.
        Pixels.resize(size);
    }

    std::filesystem::path File;
    Track Pictures;
    ffmpeg::Frame Shown{av_frame_alloc()}, Next{av_frame_alloc()};
    bool HasNext;
    int Width, Height;
    ffmpeg::Scaler Scaler;
    Bytes Pixels;
};

MovieFile::MovieFile(std::filesystem::path file) : m_state(std::make_unique<State>(std::move(file))) {}

MovieFile::~MovieFile() = default;

int MovieFile::Width() const {
    return m_state->Width;
}

int MovieFile::Height() const {
    return m_state->Height;
}

double MovieFile::Seconds() const {
    // An unknown length is a large negative number in FFmpeg and becomes 0 here.
    return std::max(0.0, double(m_state->Pictures.Input->duration) / AV_TIME_BASE);
}

bool MovieFile::AdvanceTo(double seconds) {
    State& state = *m_state;
    bool hasChanged = false;
    // With pictures at 0, 0.04 and 0.08, time 0.05 shows the second and keeps the third waiting.
    // An earlier time than before changes nothing.
    while (state.HasNext && state.Pictures.SecondsOf(*state.Next) <= seconds) {
        std::swap(state.Shown, state.Next);
        state.HasNext = state.Pictures.Decode(state.Next.get());
        hasChanged = true;
    }
    if (hasChanged) state.Convert();
    return hasChanged;
}

bool MovieFile::IsAtEnd() const {
    // True from the moment the last picture is shown, not once its time has passed.
    return !m_state->HasNext;
}

const Bytes& MovieFile::Pixels() const {
    return m_state->Pixels;
}

bool MovieFile::HasSound() const {
    return av_find_best_stream(m_state->Pictures.Input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

std::unique_ptr<SampleStream> MovieFile::OpenSound() const {
    return std::make_unique<SoundTrack>(m_state->File);
}

} // namespace kelm
