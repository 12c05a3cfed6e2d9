/*
 * Decodes sound held in memory through libsndfile, and encodes float samples to Ogg Vorbis through
 * libvorbis. For decoding, libsndfile gets callbacks that read the bytes and share one offset, so
 * the whole file stays in memory as long as its stream. Encoding passes blocks of samples through
 * one writer: the headers go out first, then whatever pages each block completes, and an empty
 * block comes last to finish the file.
 */
#include "platform/audio/sample_stream.h"

#include "base/error.h"

#include <cstring>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

namespace kelm {
namespace {

constexpr float OGG_QUALITY = 0.3f;
constexpr size_t ENCODE_BLOCK_FRAMES = 4096;

class SoundFile final : public SampleStream {
public:
    // libsndfile keeps `this` and calls back through it while opening, reading and seeking, so the
    // object must stay at the address where it was built.
    SoundFile(Bytes file, string_view name) : m_file(std::move(file)) {
        static SF_VIRTUAL_IO io{Length, SeekBytes, ReadBytes, nullptr, Tell};
        m_sound.reset(sf_open_virtual(&io, SFM_READ, &m_info, this));
        if (!m_sound || m_info.channels < 1 || m_info.channels > 2 || m_info.samplerate < 4000 ||
            m_info.samplerate > 192'000)
            Throw(ErrorKind::InvalidData, "{}: not a mono or stereo sound file, or a damaged one", name);
    }

    int Channels() const override { return m_info.channels; }
    int Rate() const override { return m_info.samplerate; }

    size_t Read(std::span<float> samples) override {
        // `samples` counts floats, not frames: 1024 floats of stereo are 512 frames. The
        // constructor has ruled out zero channels, so the division is defined.
        const sf_count_t frames = sf_count_t(samples.size()) / m_info.channels;
        return size_t(std::max<sf_count_t>(0, sf_readf_float(m_sound.get(), samples.data(), frames)));
    }

    bool Seek(i64 frame) override {
        return frame < m_info.frames && sf_seek(m_sound.get(), frame, SEEK_SET) >= 0;
    }

private:
    static SoundFile& Self(void* user) { return *static_cast<SoundFile*>(user); }
    static sf_count_t Length(void* user) { return sf_count_t(Self(user).m_file.size()); }
    static sf_count_t Tell(void* user) { return Self(user).m_offset; }

    // The offset is clamped before it is added, so the sum cannot overflow, and the sum is clamped
    // again, so `m_offset` stays within the file. In a file of 100 bytes at offset 40, moving on
    // by 500 becomes 40 + 100, which ends at 100.
    static sf_count_t SeekBytes(sf_count_t offset, int whence, void* user) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : Length(user);
        const sf_count_t length = Length(user);
        return Self(user).m_offset =
                   std::clamp<sf_count_t>(origin + std::clamp(offset, -length, length), 0, length);
    }

    static sf_count_t ReadBytes(void* to, sf_count_t count, void* user) {
        // `m_offset` never exceeds the length, so the upper bound is at least 0. At the end the
        // count becomes 0, which tells libsndfile that no bytes are left.
        count = std::clamp<sf_count_t>(count, 0, Length(user) - Tell(user));
        std::copy_n(Self(user).m_file.begin() + Tell(user), count, static_cast<u8*>(to));
        Self(user).m_offset += count;
        return count;
    }

    Bytes m_file;
    sf_count_t m_offset = 0;
    SF_INFO m_info{};
    // Declared last so that it is closed first, while the bytes and the offset that the callbacks
    // use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_sound{nullptr, sf_close};
};

/// libvorbis is used directly because libsndfile gives each file a random serial number, which would make
/// every build of a bank a new version of it.
class OggWriter {
public:
    OggWriter(int channels, int rate) {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, channels, rate, OGG_QUALITY) != 0)
            Throw(ErrorKind::InvalidData, "Cannot encode {} channels at {} Hz", channels, rate);
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing ends the header pages here, because Vorbis audio must begin on a fresh page.
        TakePages(ogg_stream_flush);
    }

    ~OggWriter() {
        // The block refers to the state and the state to the info, so they are cleared in that
        // order.
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_info_clear(&m_info);
    }

    /// No samples end the file.
    void Write(std::span<const float> samples) {
        const size_t channels = size_t(m_info.channels), frames = samples.size() / channels;
        float** planes = vorbis_analysis_buffer(&m_state, int(frames));
        const float* next = samples.data();
        for (size_t frame = 0; frame < frames; ++frame)
            for (size_t channel = 0; channel < channels; ++channel) planes[channel][frame] = *next++;
        // A count of 0 marks the end of the input, after which the loop below drains what
        // libvorbis still holds back.
        vorbis_analysis_wrote(&m_state, int(frames));
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet);)
                ogg_stream_packetin(&m_stream, &packet);
        }
        // Pages normally go out once they are full; the last call forces out the partly filled one
        // too.
        TakePages(samples.empty() ? ogg_stream_flush : ogg_stream_pageout);
    }

    Bytes File;

private:
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&m_stream, &page);) {
            File.insert(File.end(), page.header, page.header + page.header_len);
            File.insert(File.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
};

} // namespace

std::unique_ptr<SampleStream> OpenSoundFile(Bytes file, string_view name) {
    return std::make_unique<SoundFile>(std::move(file), name);
}

Bytes EncodeOgg(std::span<const float> samples, int channels, int rate) {
    OggWriter writer(channels, rate);
    // Counted in floats: 10,000 stereo frames are 20,000 floats, written as 8192, 8192 and 3616.
    const size_t block = ENCODE_BLOCK_FRAMES * size_t(channels);
    for (size_t first = 0; first < samples.size(); first += block)
        writer.Write(samples.subspan(first, std::min(block, samples.size() - first)));
    writer.Write({});
    return std::move(writer.File);
}

} // namespace kelm
