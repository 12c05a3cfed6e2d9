/*
 * Plays sounds through OpenAL, or only counts their time while the output is silent. A single
 * mixer owns the device, the context, one reverberation slot and the list of playbacks; a playback
 * has a voice only if it was started with an output open. Once a frame the mixer advances the
 * playbacks, which refills the voices' queues and removes what has ended; the loopback output does
 * the same between blocks of rendered samples. Voices must be gone before the context is
 * destroyed, so closing the device stops everything first.
 */
#include "base/error.h"
#include "base/log.h"
#include "platform/audio/audio.h"
#include "platform/audio/playback.h"
#include "platform/audio/sound_bank.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <deque>
#include <map>

namespace kelm {
namespace {

// Sound is decoded well ahead, so that a slow frame is not heard, but a little at a time, so as not to cause
// one.
constexpr int CHUNKS_PER_SECOND = 4;
// Counted in quarter seconds of sound: one second at the start, up to half a second more in each
// frame, and never more than four seconds ahead.
constexpr size_t CHUNKS_AT_START = 4, CHUNKS_PER_FRAME = 2, CHUNKS_AHEAD = 16;
constexpr int PREP_FRAMES = 2;
constexpr size_t MIX_BLOCK_FRAMES = 1024;
// Given to OpenAL as the reference distance. Under its default model a positioned mono sound has
// full gain up to 2 m and half at 4 m.
constexpr float FULL_VOLUME_METRES = 2;

struct BusSetting {
    string_view Name;
    float DecaySeconds, Gain, TrebleGain;
};
constexpr BusSetting BUS_SETTINGS[] = {
    {"Hall", 1.8f, 0.32f, 0.6f}, {"Arena", 3.2f, 0.32f, 0.45f}, {"Outdoor", 1.1f, 0.2f, 0.3f}};

// Negative values and NaN both fail the comparison and give 0; 1.7 gives 1.
float Level(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// OpenAL's space is right-handed.
Vec3 Mirrored(const Vec3& v) {
    return {v.x, v.y, -v.z};
}

} // namespace

/// The output device and every sound on it.
class Mixer {
public:
    static Mixer& Get() {
        static Mixer mixer;
        return mixer;
    }
    ~Mixer() { CloseDevice(); }

    void Open(Audio::Output output) {
        CloseDevice();
        if (output == Audio::Output::Silent) return;
        const bool isLoopback = output == Audio::Output::Loopback;
        // Pairs of name and value, closed by 0. Stereo floats at `MIX_RATE` are what `Audio::Mix`
        // sizes its buffer for; a real device picks its own format.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::MIX_RATE,
                                 0};
        Device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        m_context = Device ? alcCreateContext(Device, isLoopback ? format : nullptr) : nullptr;
        if (!m_context) {
            // Also closes a device that opened but gave no context.
            CloseDevice();
            Log::Warning("No sound device: playing without sound");
            return;
        }
        alcMakeContextCurrent(m_context);
        alGenAuxiliaryEffectSlots(1, &ReverbSlot);
        // Set last, so every failure above leaves the output `Silent`.
        Output = output;
    }

    // Goes from the inside out: sounds, slot, context, device. It may run when nothing is open, or
    // when only the device is.
    void CloseDevice() {
        StopAll();
        if (m_context) {
            alDeleteAuxiliaryEffectSlots(1, &ReverbSlot);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(m_context, nullptr));
        }
        if (Device) alcCloseDevice(std::exchange(Device, nullptr));
        Output = Audio::Output::Silent;
    }

    void StopAll() {
        // The list is emptied before the first stop, and the old one keeps the playbacks alive
        // during the loop.
        for (const Ptr<Playback>& playback : std::exchange(Playbacks, {})) playback->Stop();
    }

    void Advance(double seconds) {
        for (const Ptr<Playback>& playback : Playbacks) playback->Advance(seconds);
        // A playback that ends is only marked while the loop runs, since erasing it there would
        // break the iteration.
        std::erase_if(Playbacks, [](const Ptr<Playback>& playback) { return playback->m_isRemoved; });
    }

    void Step() {
        if (Output == Audio::Output::Device && !IsConnected()) {
            Log::Warning("The sound device has gone: playing without sound");
            CloseDevice();
        }
        // Ages rise only after this, so a sound that started in this frame is still at 0 here and
        // its silent clock does not move yet.
        Advance(Time::UnscaledDeltaTime());
        for (const Ptr<Playback>& playback : Playbacks)
            playback->m_age = std::min(playback->m_age + 1, PREP_FRAMES);
    }

    void ApplyMixes() {
        // The mix stays the same, but setting it again looks up the category volume anew.
        for (const Ptr<Playback>& playback : Playbacks) playback->SetMix(playback->m_mix);
    }

    void SetReverb(const BusSetting* setting) {
        if (!m_context) return;
        ALuint effect = AL_EFFECT_NULL;
        if (setting) {
            alGenEffects(1, &effect);
            alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
            alEffectf(effect, AL_REVERB_DECAY_TIME, setting->DecaySeconds);
            alEffectf(effect, AL_REVERB_GAIN, setting->Gain);
            alEffectf(effect, AL_REVERB_GAINHF, setting->TrebleGain);
        }
        // The slot takes a copy of the effect's values, so the effect can be deleted at once. The
        // null effect empties the slot, and deleting it does nothing.
        alAuxiliaryEffectSloti(ReverbSlot, AL_EFFECTSLOT_EFFECT, ALint(effect));
        alDeleteEffects(1, &effect);
    }

    Audio::Output Output = Audio::Output::Silent;
    ALCdevice* Device = nullptr;
    ALuint ReverbSlot = 0;
    // May hold stopped playbacks until the next `Advance`; `Playback::All` leaves them out.
    List<Ptr<Playback>> Playbacks;
    std::map<string, float, std::less<>> CategoryVolumes;

private:
    bool IsConnected() const {
        // Starts as true because a driver without this query leaves the value alone, and its
        // device then counts as connected.
        ALCint isConnected = ALC_TRUE;
        alcGetIntegerv(Device, ALC_CONNECTED, 1, &isConnected);
        return isConnected;
    }

    ALCcontext* m_context = nullptr;
};

namespace {
const FrameHook stepMixer(FramePhase::Sound, [] { Mixer::Get().Step(); });
// Stops the sounds but leaves the device open.
const FrameHook resetMixer(FramePhase::Reset, [] { Mixer::Get().StopAll(); });
} // namespace

/// An OpenAL source, fed from a stream through a queue of buffers.
class Playback::Voice {
public:
    Voice(std::unique_ptr<SampleStream> stream, const PlaybackSettings& settings)
        : m_stream(std::move(stream)), m_isLoop(settings.IsLoop) {
        alGenSources(1, &m_source);
        alGenFilters(1, &m_filter);
        alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alSourcef(m_source, AL_REFERENCE_DISTANCE, FULL_VOLUME_METRES);
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

        const bool wraps = m_isLoop && settings.LengthSeconds > 0;
        // A loop of 10 s that starts at 23 s begins 3 s in. Any other sound takes the time as it
        // is, and a failed seek leaves it with nothing to play.
        const double start =
            wraps ? std::fmod(settings.StartSeconds, settings.LengthSeconds) : settings.StartSeconds;
        // Without a source, when hundreds sound at once, this one is dropped.
        m_isDrained = m_source == 0 || (start > 0 && !m_stream->Seek(std::llround(start * m_stream->Rate())));
        Queue(CHUNKS_AT_START);
    }

    ~Voice() {
        // The source goes first, as a buffer cannot be deleted while it is queued on one.
        alDeleteSources(1, &m_source);
        alDeleteFilters(1, &m_filter);
        for (const Chunk& chunk : m_chunks) alDeleteBuffers(1, &chunk.Buffer);
    }

    void Apply(const PlaybackMix& mix, float categoryVolume) {
        alSourcef(m_source, AL_GAIN, Level(mix.Volume) * Level(categoryVolume));
        // One filter serves both paths. Attaching it copies its values, so each gain must be set
        // just before its own attachment.
        alFilterf(m_filter, AL_LOWPASS_GAIN, Level(mix.DirectLevel));
        alSourcei(m_source, AL_DIRECT_FILTER, ALint(m_filter));
        alFilterf(m_filter, AL_LOWPASS_GAIN, Level(mix.ReverbLevel));
        alSource3i(m_source, AL_AUXILIARY_SEND_FILTER,
                   mix.ReverbLevel > 0 ? ALint(Mixer::Get().ReverbSlot) : 0, 0, ALint(m_filter));
        const Vec3 position = Mirrored(mix.Position.value_or(Vec3(0)));
        // Without a position the sound sits at the origin relative to the listener, so it stays at
        // full gain wherever the listener goes.
        alSourcei(m_source, AL_SOURCE_RELATIVE, !mix.Position);
        alSource3f(m_source, AL_POSITION, position.x, position.y, position.z);

        // A stopped source is left alone here: it has either ended or run dry, and `Feed` decides
        // which.
        const ALint state = Query(AL_SOURCE_STATE);
        if (mix.IsPaused && state == AL_PLAYING)
            alSourcePause(m_source);
        else if (!mix.IsPaused && (state == AL_PAUSED || state == AL_INITIAL))
            alSourcePlay(m_source);
    }

    /// False once everything has been heard.
    bool Feed(bool isPaused) {
        // Asked before the queue changes. Stopped means that every queued buffer was used up,
        // either at the end of the sound or because a frame took too long.
        const bool hasRunDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint done = Query(AL_BUFFERS_PROCESSED); done > 0 && !m_chunks.empty(); --done) {
            alSourceUnqueueBuffers(m_source, 1, &m_chunks.front().Buffer);
            alDeleteBuffers(1, &m_chunks.front().Buffer);
            // The offset that OpenAL reports counts from the front of the queue, so the frames
            // that leave it are added up here.
            m_framesDone += m_chunks.front().Frames;
            m_chunks.pop_front();
        }
        // Back in the initial state, a source that ran dry while paused is started by `Apply` once
        // the pause ends.
        if (hasRunDry) alSourceRewind(m_source);
        Queue(hasRunDry ? CHUNKS_AT_START : CHUNKS_PER_FRAME);
        if (hasRunDry && !isPaused && !m_chunks.empty()) alSourcePlay(m_source);
        return !m_chunks.empty();
    }

    double Seconds() const {
        // After two chunks of 11025 frames at 44100 Hz and 4410 frames of the third, this is 26460
        // / 44100 = 0.6 s. In a loop it keeps rising past the length.
        return double(m_framesDone + size_t(Query(AL_SAMPLE_OFFSET))) / m_stream->Rate();
    }

private:
    struct Chunk {
        ALuint Buffer;
        size_t Frames;
    };

    ALint Query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(m_source, what, &value);
        return value;
    }

    void Queue(size_t count) {
        // Scratch space shared by all voices. `alBufferData` copies from it, so it can be filled
        // again straight away.
        static List<float> samples;
        const size_t channels = size_t(m_stream->Channels());
        for (; count > 0 && !m_isDrained && m_chunks.size() < CHUNKS_AHEAD; --count) {
            samples.resize(size_t(m_stream->Rate() / CHUNKS_PER_SECOND) * channels);
            Chunk chunk{0, m_stream->Read(samples)};
            // At the end a loop rewinds and reads once more. If that gives nothing either, the
            // voice counts as drained, so an empty stream cannot loop forever.
            if (chunk.Frames == 0 && m_isLoop && m_stream->Seek(0)) chunk.Frames = m_stream->Read(samples);
            m_isDrained = chunk.Frames == 0;
            if (m_isDrained) return;
            alGenBuffers(1, &chunk.Buffer);
            alBufferData(chunk.Buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                         samples.data(), ALsizei(chunk.Frames * channels * sizeof(float)), m_stream->Rate());
            alSourceQueueBuffers(m_source, 1, &chunk.Buffer);
            m_chunks.push_back(chunk);
        }
    }

    std::unique_ptr<SampleStream> m_stream;
    bool m_isLoop;
    bool m_isDrained = false;
    ALuint m_source = 0, m_filter = 0;
    std::deque<Chunk> m_chunks;
    size_t m_framesDone = 0;
};

Playback::Playback(PlaybackSettings settings, const PlaybackMix& mix)
    : m_settings(std::move(settings)), m_mix(mix) {}

Playback::~Playback() = default;

Ptr<Playback> Playback::Start(PlaybackSettings settings, const PlaybackMix& mix, const StreamOpener& open) {
    Mixer& mixer = Mixer::Get();
    auto playback = New<Playback>(std::move(settings), mix);
    // The stream is opened before any other sound is stopped, so if opening throws, the exclusive
    // sound goes on. While silent, `open` is not called at all.
    if (mixer.Output != Audio::Output::Silent)
        playback->m_voice = std::make_unique<Voice>(open(), playback->m_settings);
    if (playback->m_settings.IsExclusive)
        for (const Ptr<Playback>& other : mixer.Playbacks)
            if (other->m_settings.IsExclusive) other->Stop();
    // Starts the voice too, unless the mix is paused. The exclusive loop above cannot reach this
    // playback, which is not in the list yet.
    playback->SetMix(mix);
    mixer.Playbacks.push_back(playback);
    return playback;
}

List<Ptr<Playback>> Playback::All() {
    List<Ptr<Playback>> all = Mixer::Get().Playbacks;
    std::erase_if(all, [](const Ptr<Playback>& playback) { return playback->m_isRemoved; });
    return all;
}

Playback::Status Playback::GetStatus() const {
    return m_isRemoved ? Status::Removed : m_age < PREP_FRAMES ? Status::Prep : Status::Playing;
}

double Playback::Seconds() const {
    return m_settings.StartSeconds + (m_voice ? m_voice->Seconds() : m_elapsed);
}

void Playback::SetMix(const PlaybackMix& mix) {
    m_mix = mix;
    if (m_voice) m_voice->Apply(mix, Audio::CategoryVolume(m_settings.Category));
}

void Playback::Stop() {
    // Keeps the position, so that `Seconds` still answers once the voice is gone.
    if (m_voice) m_elapsed = m_voice->Seconds();
    m_voice.reset();
    m_isRemoved = true;
}

void Playback::Advance(double seconds) {
    if (m_isRemoved) return;
    if (m_voice) {
        // A voice goes by the samples played and ignores `seconds`.
        m_hasEnded = !m_voice->Feed(m_mix.IsPaused);
    } else if (!m_mix.IsPaused && m_age > 0) { // The frame of the start had passed before the start.
        m_elapsed += seconds;
        // The start counts: from 2 s into a sound of 5 s, it ends after 3 s.
        m_hasEnded = !m_settings.IsLoop && Seconds() >= m_settings.LengthSeconds;
    }
    if (m_hasEnded) Stop();
}

namespace Audio {

void Open(Output output) {
    Mixer::Get().Open(output);
}

void Close() {
    Mixer::Get().CloseDevice();
    Mixer::Get().CategoryVolumes.clear();
    CueSheets::Clear();
}

Output CurrentOutput() {
    return Mixer::Get().Output;
}

List<float> Mix(float seconds) {
    if (CurrentOutput() != Output::Loopback)
        Throw(ErrorKind::InvalidOperation, "Only the loopback output can be mixed on demand");
    // Half a second is 22050 frames, or 44100 floats. A negative time gives an empty list.
    const size_t frames = size_t(std::max(0L, std::lround(seconds * MIX_RATE)));
    List<float> samples(frames * 2);
    // The voices are fed after every block, as a long stretch rendered in one go would outrun
    // their queues. 22050 frames make 21 full blocks and one of 546.
    for (size_t done = 0; done < frames; done += MIX_BLOCK_FRAMES) {
        alcRenderSamplesSOFT(Mixer::Get().Device, &samples[done * 2],
                             ALCsizei(std::min(MIX_BLOCK_FRAMES, frames - done)));
        Mixer::Get().Advance(0);
    }
    return samples;
}

optional<u32> EstimateLatency() {
    if (CurrentOutput() != Output::Device) return 0;
    if (!alcIsExtensionPresent(Mixer::Get().Device, "ALC_SOFT_device_clock")) return {};
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(Mixer::Get().Device, ALC_DEVICE_LATENCY_SOFT, 1, &nanoseconds);
    // Whole milliseconds, held between 0 and 2000: 37,500,000 ns gives 37.
    return u32(std::clamp<i64>(nanoseconds / 1'000'000, 0, 2000));
}

void SetCategoryVolume(string_view category, float volume) {
    Mixer::Get().CategoryVolumes[string(category)] = volume;
    // Sounds that are already playing take the new volume at once.
    Mixer::Get().ApplyMixes();
}

float CategoryVolume(string_view category) {
    const auto& volumes = Mixer::Get().CategoryVolumes;
    const auto found = volumes.find(category);
    return found == volumes.end() ? 1 : found->second;
}

void AttachBusSetting(string_view name) {
    const BusSetting* setting = std::ranges::find(BUS_SETTINGS, name, &BusSetting::Name);
    if (setting == std::end(BUS_SETTINGS)) {
        Log::Warning("There is no bus setting \"{}\"", name);
        // `find` gives the end of the table here, which `SetReverb` must not read; null makes it
        // detach.
        setting = nullptr;
    }
    Mixer::Get().SetReverb(setting);
}

void DetachBusSetting() {
    Mixer::Get().SetReverb(nullptr);
}

void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    // No context is open then, and the position is not kept for later.
    if (CurrentOutput() == Output::Silent) return;
    const Vec3 place = Mirrored(position), axes[] = {Mirrored(forward), Mirrored(up)};
    alListenerfv(AL_POSITION, &place.x);
    // OpenAL reads six floats from here, forward and then up, so the two vectors must lie next to
    // each other.
    alListenerfv(AL_ORIENTATION, &axes[0].x);
}

} // namespace Audio
} // namespace kelm
