/*
 * Ties a story to its cue sheet of voices. Of keeps the data in the story's row, so repeated calls
 * for one row share one object. DoDownload fetches the sheet, and GetVoiceHandler gives a handle
 * only once the latest files are there.
 */
#include "content/story/story_voice.h"

#include "content/sound/sound_files.h"
#include "content/sound/voice_handle.h"
#include "master/story/story.h"

namespace kelm::adventure {

StoryVoiceData::StoryVoiceData(const std::optional<string>& cueSheetName) {
    // An absent name differs from the ignored one and is copied as absent, so both cases leave no
    // sheet.
    if (cueSheetName != IGNORE_CUE_SHEET_NAME) m_cueSheetName = cueSheetName;
}

const Ptr<StoryVoiceData>& StoryVoiceData::Of(const StoryMst& story) {
    if (!story.m_storyVoiceData) story.m_storyVoiceData = New<StoryVoiceData>(story.CueSheetName());
    return story.m_storyVoiceData;
}

Ptr<StoryVoiceData> StoryVoiceData::Of(u32 storyId) {
    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    return story ? Of(*story) : New<StoryVoiceData>();
}

bool StoryVoiceData::IsDownloaded() const {
    // IsValid comes first because it guards the dereference of m_cueSheetName.
    return IsValid() && SoundFiles::IsDownloadedLatest(*m_cueSheetName);
}

void StoryVoiceData::DoDownload(bool condition, Action<> onCompleted) const {
    if (IsValid() && condition) return m_task.Play(*m_cueSheetName, std::move(onCompleted));
    onCompleted();
}

Ptr<VoiceHandle> StoryVoiceData::GetVoiceHandler() const {
    return IsDownloaded() ? VoiceHandle::GetHandle(*m_cueSheetName) : nullptr;
}

} // namespace kelm::adventure
