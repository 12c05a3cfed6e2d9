#pragma once

#include "master/live/music.h"
#include "master/sound/sound.h"
#include "platform/audio/sound_source.h"

namespace kelm {

/// Plays a live's song in step with the live clock, in the acoustics of its stage.
class MusicManager : public Component {
public:
    /// Loads the song's bank once sound is ready; ignored while a song plays. `onError` is for a song, music
    /// row or bank that is missing.
    void Setup(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError, bool isEnableEffect);

    /// Starts the audio where the clock is, after waiting out what is left of the song's delay.
    void Play(bool ignoreTimeScale, Action<> onStart = {});
    /// Pausing stops the audio; resuming starts it again at the clock's time.
    void Pause(bool pause, Action<> onEnded = {});
    /// Also unloads the bank.
    void StopBgm();

    void UseEffect(bool isUse);

    /// The music time that is being heard; 0 while nothing plays.
    float GetMusicTime() const;
    const Ptr<kelm::SoundEffectMst>& SoundEffectMst() const { return m_acoustics; }

private:
    void OnDestroy() override;
    Routine Load(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError);
    Routine StartAfterDelay(bool ignoreTimeScale, Action<> onStart);

    Ptr<MusicMst> m_music;
    Ptr<kelm::SoundEffectMst> m_acoustics;
    Ref<SoundSource> m_source;
    string m_cueSheetName;
    RoutineId m_pendingStart{};
    bool m_isEnableEffect = false;
    bool m_isPlaying = false;
};

} // namespace kelm
