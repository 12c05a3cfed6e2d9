/*
 * Loads a song's cue sheet in a routine, starts the audio at the place the live clock asks for,
 * and reports the time being heard. `Setup` has to call `onSuccess` before `Play` is of use, since
 * `Play` needs the song row and its sheet. Pausing stops the source, and resuming goes through
 * `Play` again, so the position is worked out anew from the clock. `StopBgm` cancels a waiting
 * start and gives the sheet back.
 */
#include "live_kit/song/music_manager.h"

#include "base/log.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "live_rules/live_clock.h"
#include "live_rules/song_start.h"

namespace kelm {

KELM_COMPONENT(MusicManager);

void MusicManager::Setup(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError,
                         bool isEnableEffect) {
    // The flag is set once the audio has started and cleared only by `StopBgm`, so a paused song
    // still counts as playing.
    if (m_isPlaying) return;
    RemoveCueSheet();
    m_isEnableEffect = isEnableEffect;
    StartRoutine(Load(musicId, stageId, onSuccess, onError));
}

// One step a frame, as the sound manager's loads expect.
Routine MusicManager::Load(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError) {
    co_await Wait::Until(MiddlewareSoundManager::Initialized);
    co_await Wait::NextFrame();
    m_musicMst = MusicTable::FindAtMusicId(musicId);
    if (!m_musicMst) {
        Log::Warning("there is no song {}", musicId);
        co_return onError();
    }
    co_await Wait::NextFrame();
    const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(m_musicMst->BgmType());
    if (!bgm) {
        Log::Warning("song {} names the music {}, which is not in the list", musicId, m_musicMst->BgmType());
        co_return onError();
    }
    co_await Wait::NextFrame();
    if (!MiddlewareSoundManager::SafeAddCueSheet(bgm->CueSheetName())) {
        Log::Warning("the music of song {} could not be loaded", musicId);
        co_return onError();
    }
    co_await Wait::NextFrame();
    m_soundEffectMst = SoundEffectTable::FindAtStageId(stageId);
    // Not an error: the song still plays, and the steps that need this row are skipped.
    if (!m_soundEffectMst) Log::Warning("stage {} has no acoustics", stageId);
    // Set only after the sheet was added, so `RemoveCueSheet` has nothing to remove after a failed
    // load.
    m_cueSheetName = bgm->CueSheetName();
    onSuccess();
}

void MusicManager::Play(bool ignoreTimeScale, Action<> onStart) {
    if (!m_musicMst) return;
    m_playProsess = StartRoutine(StartAfterDelay(ignoreTimeScale, onStart));
}

Routine MusicManager::StartAfterDelay(bool ignoreTimeScale, Action<> onStart) {
    const SongStart start = SongStart::At(LiveTimeManager::MusicTime(), m_musicMst->DelayTime(),
                                          MiddlewareSoundManager::EstimatedLatencySec());
    // Resuming from `Pause` always waits in unscaled seconds.
    if (start.WaitSeconds > 0)
        co_await (ignoreTimeScale ? Wait::UnscaledSeconds : Wait::Seconds)(start.WaitSeconds);

    m_source = BgmPlayer::Play(m_musicMst->BgmType(), false, true, start.OffsetMilliseconds);
    UseEffect(m_isEnableEffect);
    if (m_source && m_soundEffectMst) {
        m_source->SetBusSendLevel(0, m_soundEffectMst->Master());
        m_source->SetBusSendLevelOffset(1, m_soundEffectMst->BusSnedLevel01());
    }
    m_isPlaying = true;
    // Cleared before the callback, which may itself call `Play` or `StopBgm`.
    m_playProsess = {};
    onStart();
}

void MusicManager::Pause(bool pause, Action<> onEnded) {
    if (!m_source) return onEnded();
    if (pause) {
        m_source->Stop();
        onEnded();
    } else {
        // Here `onEnded` becomes the start callback, so it runs after any wait, once the audio has
        // been started again.
        Play(true, onEnded);
    }
    UseEffect(!pause);
}

void MusicManager::StopBgm() {
    // Must come first: a start still waiting would otherwise play the song after this call.
    Routines::Stop(std::exchange(m_playProsess, {}));
    if (const Ref<SoundSource> source = std::exchange(m_source, nullptr)) {
        source->Stop();
        source->Pause(false);
    }
    m_isPlaying = false;
    RemoveCueSheet();
}

void MusicManager::RemoveCueSheet() {
    if (!m_cueSheetName.empty()) MiddlewareSoundManager::RemoveCueSheet(std::exchange(m_cueSheetName, {}));
}

void MusicManager::UseEffect(bool isUse) {
    // Asking for the effect is not enough: with effects turned off in `Setup`, or no row for the
    // stage, even `UseEffect(true)` detaches.
    if (isUse && m_isEnableEffect && m_soundEffectMst)
        MiddlewareSoundManager::AttachDspBusSetting(m_soundEffectMst->DspBusSettingName());
    else
        MiddlewareSoundManager::DetachDspBusSetting();
}

float MusicManager::GetMusicTime() const {
    if (!m_source) return 0;
    // The source is ahead of the ear by the output latency. At 1500 ms with 100 ms of latency and
    // a delay of 2 s, the result is 1.4 + 2 = 3.4 s. A negative result becomes 0.
    const i64 heardMs = m_source->TimeMs() - MiddlewareSoundManager::EstimatedLatency();
    return std::max(static_cast<float>(heardMs) * 0.001f + m_musicMst->DelayTime(), 0.f);
}

void MusicManager::OnDestroy() {
    StopBgm();
    UseEffect(false);
}

} // namespace kelm
