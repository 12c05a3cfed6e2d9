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
    const Ptr<kelm::SoundEffectMst>& SoundEffectMst() const { return m_soundEffectMst; }

private:
    void OnDestroy() override;
    void RemoveCueSheet();
    Routine Load(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError);
    Routine StartAfterDelay(bool ignoreTimeScale, Action<> onStart);

    Ref<SoundSource> m_source;
    Ptr<MusicMst> m_musicMst;
    /// The stage's reverberation and bus send levels.
    Ptr<kelm::SoundEffectMst> m_soundEffectMst;
    bool m_isPlaying = false;
    string m_cueSheetName;
    bool m_isEnableEffect = false;
    /// The delayed start that is waiting; none otherwise.
    RoutineId m_playProsess{};
};

} // namespace kelm
