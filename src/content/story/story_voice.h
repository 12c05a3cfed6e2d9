#pragma once

#include "content/sound/sound_download_task.h"

namespace kelm {
class VoiceHandle;
}

namespace kelm::adventure {

/// A story's bank of voices, which is downloaded when a play asks for it.
class StoryVoiceData {
public:
    /// The bank name of a story without voice.
    static constexpr string_view IGNORE_CUE_SHEET_NAME = "NONE";

    /// "NONE" and the empty name stand for a story without voice.
    explicit StoryVoiceData(string_view cueSheetName = IGNORE_CUE_SHEET_NAME);
    /// Without voice for a story that has no row.
    static StoryVoiceData Of(u32 storyId);

    bool IsValid() const { return !m_cueSheetName.empty(); }
    bool IsInvalid() const { return !IsValid(); }
    /// Empty without voice.
    const string& CueSheetName() const { return m_cueSheetName; }
    /// The latest version of the bank is on the device.
    bool IsDownloaded() const;
    bool IsNotDownloaded() const { return !IsDownloaded(); }
    /// Downloads the bank when it has one and `condition` holds; `onCompleted` runs at once otherwise. A
    /// failed download opens its own dialog and calls nothing.
    void DoDownload(bool condition, Action<> onCompleted) const;
    /// Empty unless the bank is downloaded and listed.
    Ptr<VoiceHandle> GetVoiceHandler() const;

private:
    string m_cueSheetName;
    /// Only the task's own settings change as it plays, never what the voice data says.
    mutable SoundDownloadTask m_task;
};

} // namespace kelm::adventure
