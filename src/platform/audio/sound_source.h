#pragma once

#include "platform/audio/playback.h"
#include "platform/scene/component.h"

namespace kelm {

enum class SoundStatus {
    Stop,
    Prep,
    Playing,
    PlayEnd, ///< The last sound played to its end; it was not stopped.
    Error,   ///< The cue is missing or damaged. Lasts for the frame of `Play`, and gives way to `Stop`.
};

/// Plays cues of the registered `CueSheets`, several at once if asked. Its sounds end with it.
class SoundSource : public Component {
public:
    // What the next `Play` starts.
    string CueSheet;
    string CueName;
    int StartTime = 0; ///< Milliseconds into the cue.
    bool IsLoop = false;
    bool Use3dPositioning = false; ///< Heard from this object's place, by the `SoundListener`.
    /// From the device's low-latency voices. Every cue here starts on the next mix, so it changes nothing.
    bool UseLowLatencyPlayback = false;

    /// Starts the cue beside whatever is playing. A missing or damaged cue is a warning, and gives a playback
    /// that is already removed.
    Ptr<Playback> Play();
    void Stop();
    void Pause(bool isPaused);
    bool IsPaused() const { return m_mix.IsPaused; }

    SoundStatus Status() const;
    /// Milliseconds into the cue started last, `StartTime` included; 0 when stopped.
    i64 TimeMs() const;
    /// How often `Play` has been called.
    u32 PlayCount() const { return m_playCount; }

    /// 0 to 1; reaches the sounds that are playing too.
    float Volume() const { return m_mix.Volume; }
    void SetVolume(float volume);
    /// A bus is fed at its level plus its offset. The level is 1 for bus 0 and 0 for bus 1 until it is set;
    /// there are no other buses.
    void SetBusSendLevel(int bus, float level);
    void SetBusSendLevelOffset(int bus, float offset);

protected:
    void OnDestroy() override { Stop(); }

private:
    void OnLateUpdate() override;
    void ApplyMix();

    List<Ptr<Playback>> m_playbacks; ///< Those that may still sound, the newest last.
    PlaybackMix m_mix;
    Vec2 m_sendLevels{1, 0}, m_sendOffsets{0, 0};
    u32 m_playCount = 0;
    i64 m_errorFrame = -1;
};

/// Makes its object, usually the camera, the place from which positioned sounds are heard.
class SoundListener : public Component {
    void OnLateUpdate() override;
};

} // namespace kelm
