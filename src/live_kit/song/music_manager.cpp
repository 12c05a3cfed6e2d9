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
    if (m_isPlaying) return;
    StopBgm();
    m_isEnableEffect = isEnableEffect;
    StartRoutine(Load(musicId, stageId, onSuccess, onError));
}

Routine MusicManager::Load(u32 musicId, u32 stageId, Action<> onSuccess, Action<> onError) {
    co_await Wait::Until(MiddlewareSoundManager::Initialized);
    m_music = MusicTable::FindAtMusicId(musicId);
    const Ptr<BgmMst> bgm = m_music ? BgmTable::FindAtBgmType(m_music->BgmType) : nullptr;
    if (!bgm || !MiddlewareSoundManager::SafeAddCueSheet(bgm->CueSheetName)) {
        Log::Warning("song {} has no music to play", musicId);
        co_return onError();
    }
    m_cueSheetName = bgm->CueSheetName;
    m_acoustics = SoundEffectTable::FindAtStageId(stageId);
    onSuccess();
}

void MusicManager::Play(bool ignoreTimeScale, Action<> onStart) {
    if (!m_music) return;
    Routines::Stop(m_pendingStart);
    m_pendingStart = StartRoutine(StartAfterDelay(ignoreTimeScale, onStart));
}

Routine MusicManager::StartAfterDelay(bool ignoreTimeScale, Action<> onStart) {
    const SongStart start = SongStart::At(LiveTimeManager::MusicTime(), m_music->DelayTime,
                                          MiddlewareSoundManager::EstimatedLatencySec());
    if (start.WaitSeconds > 0)
        co_await (ignoreTimeScale ? Wait::UnscaledSeconds : Wait::Seconds)(start.WaitSeconds);

    m_source = BgmPlayer::Play(m_music->BgmType, false, true, start.OffsetMilliseconds);
    UseEffect(true);
    if (m_source && m_acoustics) {
        m_source->SetBusSendLevel(0, m_acoustics->Master);
        m_source->SetBusSendLevelOffset(1, m_acoustics->BusSnedLevel01);
    }
    m_isPlaying = true;
    onStart();
}

void MusicManager::Pause(bool pause, Action<> onEnded) {
    if (!m_source) return onEnded();
    if (pause) {
        Routines::Stop(m_pendingStart);
        m_source->Stop();
        onEnded();
    } else {
        Play(true, onEnded);
    }
    UseEffect(!pause);
}

void MusicManager::StopBgm() {
    Routines::Stop(m_pendingStart);
    if (const Ref<SoundSource> source = std::exchange(m_source, nullptr)) {
        source->Stop();
        source->Pause(false);
    }
    m_isPlaying = false;
    if (!m_cueSheetName.empty()) MiddlewareSoundManager::RemoveCueSheet(std::exchange(m_cueSheetName, {}));
}

void MusicManager::UseEffect(bool isUse) {
    if (isUse && m_isEnableEffect && m_acoustics)
        MiddlewareSoundManager::AttachDspBusSetting(m_acoustics->DspBusSettingName);
    else
        MiddlewareSoundManager::DetachDspBusSetting();
}

float MusicManager::GetMusicTime() const {
    if (!m_source) return 0;
    const i64 heardMs = m_source->TimeMs() - MiddlewareSoundManager::EstimatedLatency();
    return std::max(static_cast<float>(heardMs) * 0.001f + m_music->DelayTime, 0.f);
}

void MusicManager::OnDestroy() {
    StopBgm();
    UseEffect(false);
}

} // namespace kelm
