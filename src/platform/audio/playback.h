#pragma once

#include "base/list.h"
#include "base/math.h"
#include "platform/audio/sample_stream.h"

#include <functional>

namespace kelm {

/// What a source may change while its sounds play.
struct PlaybackMix {
    float Volume = 1;
    float DirectLevel = 1;        ///< Bus 0.
    float ReverbLevel = 0;        ///< Bus 1.
    optional<Vec3> Position = {}; ///< In world space. Only mono sounds can be positioned.
    bool IsPaused = false;
};

struct PlaybackSettings {
    string CueSheet = {};
    string Cue = {};
    string Category = {};
    double LengthSeconds = 0; ///< The silent output ends the sound by this.
    double StartSeconds = 0;
    bool IsLoop = false;
    bool IsExclusive = false;
};

/// One started sound. It plays to its end whether or not the handle is kept.
class Playback {
public:
    /// A sound is heard at once, but reports `Prep` through the next frame, so that a wait that begins in
    /// the same frame sees it.
    enum class Status { Prep, Playing, Removed };
    using StreamOpener = std::function<std::unique_ptr<SampleStream>()>;

    /// `open` is called, and may throw, before this returns, unless the output is silent.
    static Ptr<Playback> Start(PlaybackSettings settings, const PlaybackMix& mix, const StreamOpener& open);
    /// The sounds that are not removed, oldest first.
    static List<Ptr<Playback>> All();

    Status GetStatus() const;
    /// Removed because it played to its end, not because it was stopped.
    bool HasEnded() const { return m_hasEnded; }
    /// Seconds from the beginning of the sound, the start offset included. Runs on across loops.
    double Seconds() const;
    const PlaybackSettings& Settings() const { return m_settings; }

    void SetMix(const PlaybackMix& mix);
    void Stop();

    Playback(PlaybackSettings settings, const PlaybackMix& mix);
    ~Playback();

private:
    friend class Mixer;
    class Voice;

    /// Feeds the voice and notices the end; `seconds` moves only the silent clock.
    void Advance(double seconds);

    PlaybackSettings m_settings;
    PlaybackMix m_mix;
    std::unique_ptr<Voice> m_voice; ///< Null on the silent output, and once removed.
    double m_elapsed = 0;
    int m_age = 0; ///< Frames ended since the start.
    bool m_isRemoved = false;
    bool m_hasEnded = false;
};

} // namespace kelm
