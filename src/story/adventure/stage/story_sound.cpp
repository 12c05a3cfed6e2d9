#include "story/adventure/stage/story_sound.h"

#include "content/sound/bgm_player.h"
#include "content/sound/cue_sheet.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/sound_files.h"
#include "content/sound/voice_handle.h"
#include "content/story/script_format.h"
#include "master/story/story.h"
#include "platform/audio/sound_source.h"

namespace kelm::adventure {

KELM_COMPONENT(StorySound)

namespace {

void Speak(const Ptr<VoiceHandle>& bank, const string& cueName) {
    if (!bank || cueName.empty() || cueName == NONE_NAME) return;
    bank->Stop();
    bank->Play(cueName);
}

Routine CallWhen(Func<bool()> condition, Action<> action) {
    while (!condition()) co_await Wait::NextFrame();
    action();
}

/// `stop` fades sound out over some seconds, and gives what cuts that short.
Finish FadeSound(const Cue& cue, Action<> (*stop)(float, Action<>), bool fadeOut, float seconds) {
    if (fadeOut && !cue.isSkip) return stop(seconds, cue.onEnded);
    stop(0, {});
    return cue.End();
}

} // namespace

StoryVoiceData::StoryVoiceData(string_view cueSheetName)
    : m_cueSheetName(cueSheetName == NONE_NAME ? "" : cueSheetName) {}

StoryVoiceData StoryVoiceData::Of(u32 storyId) {
    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    return StoryVoiceData(story ? story->CueSheetName : "");
}

bool StoryVoiceData::IsDownloaded() const {
    return IsValid() && SoundFiles::IsDownloadedLatest(m_cueSheetName);
}

Finish StorySound::PlaySe(const Cue& cue, const string& name, float volume, bool isLoop) {
    if (cue.isSkip && !isLoop) return cue.End();
    const Ref<SoundSource> source = SePlayer::Play(name, isLoop, volume);
    if (!source || cue.isSkip) return cue.End();

    // A source that has fallen silent may be given to another effect within the frame.
    const auto isOver = [source, play = source->PlayCount()] {
        return !source || source->PlayCount() != play ||
               (source->Status() != SoundStatus::Prep && source->Status() != SoundStatus::Playing);
    };
    StartRoutine(CallWhen(isOver, cue.onEnded));
    return [=] {
        if (!isOver()) source->Stop();
        cue.onEnded();
    };
}

Finish StorySound::StopSe(const Cue& cue, bool fadeOut, float seconds) {
    return FadeSound(cue, SePlayer::StopAll, fadeOut, seconds);
}

void StorySound::PlayBgm(const string& name, float volume, bool isLoop) {
    BgmPlayer::Play(name, isLoop, false, 0, volume);
}

Finish StorySound::StopBgm(const Cue& cue, bool fadeOut, float seconds) {
    return FadeSound(cue, BgmPlayer::Stop, fadeOut, seconds);
}

void StorySound::LoadVoice(const StoryVoiceData& voice, Action<> onLoaded) {
    const Action<> open = Weak(this, [this, voice, onLoaded] {
        m_storyVoice = voice.IsDownloaded() ? VoiceHandle::GetHandle(voice.CueSheetName()) : nullptr;
        m_commonVoice = CueSheetTypeExt::GetVoiceHandle(CueSheetType::ADV_COMMON_VOICE);
        for (const auto& bank : {m_storyVoice, m_commonVoice}) VoiceHandleExt::AddCueSheetIfNotNull(bank);
        onLoaded();
    });
    voice.IsValid() ? SoundDownloadTask().Play(voice.CueSheetName(), open) : open();
}

void StorySound::ReleaseVoice() {
    StopVoice();
    VoiceHandleExt::RemoveCueSheetIfNotNull(std::exchange(m_storyVoice, nullptr));
    VoiceHandleExt::RemoveCueSheetIfNotNull(std::exchange(m_commonVoice, nullptr));
}

void StorySound::PlayVoice(const string& cueName) {
    Speak(m_storyVoice, cueName);
}

void StorySound::PlayCommonVoice(const string& cueName) {
    Speak(m_commonVoice, cueName);
}

bool StorySound::IsPlayingVoice() const {
    return m_storyVoice && m_storyVoice->IsPlaying();
}

void StorySound::StopVoice() {
    for (const auto& bank : {m_storyVoice, m_commonVoice}) VoiceHandleExt::StopIfNotNll(bank);
}

} // namespace kelm::adventure
