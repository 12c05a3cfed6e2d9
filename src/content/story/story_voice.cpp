#include "content/story/story_voice.h"

#include "content/sound/sound_files.h"
#include "content/sound/voice_handle.h"
#include "master/story/story.h"

namespace kelm::adventure {

StoryVoiceData::StoryVoiceData(string_view cueSheetName)
    : m_cueSheetName(cueSheetName == IGNORE_CUE_SHEET_NAME ? "" : cueSheetName) {}

StoryVoiceData StoryVoiceData::Of(u32 storyId) {
    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    return StoryVoiceData(story ? story->CueSheetName : IGNORE_CUE_SHEET_NAME);
}

bool StoryVoiceData::IsDownloaded() const {
    return IsValid() && SoundFiles::IsDownloadedLatest(m_cueSheetName);
}

void StoryVoiceData::DoDownload(bool condition, Action<> onCompleted) const {
    if (IsValid() && condition) return m_task.Play(m_cueSheetName, std::move(onCompleted));
    onCompleted();
}

Ptr<VoiceHandle> StoryVoiceData::GetVoiceHandler() const {
    return IsDownloaded() ? VoiceHandle::GetHandle(m_cueSheetName) : nullptr;
}

} // namespace kelm::adventure
