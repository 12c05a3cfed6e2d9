#pragma once

#include "content/sound/sound_download_task.h"

#include <optional>

namespace kelm {
class VoiceHandle;
struct StoryMst;
} // namespace kelm

namespace kelm::adventure {

/// A story's bank of voices, which is downloaded when a play asks for it.
class StoryVoiceData {
public:
    /// The bank name of a story without voice.
    static constexpr string_view IGNORE_CUE_SHEET_NAME = "NONE";

    /// No name and "NONE" give no bank; any other name, the empty one too, is kept as it is.
    explicit StoryVoiceData(const std::optional<string>& cueSheetName = string(IGNORE_CUE_SHEET_NAME));
    /// The row's own, made from its `CueSheetName` on the first request and kept by the row from then on.
    static const Ptr<StoryVoiceData>& Of(const StoryMst& story);
    /// The row's own; a new one without voice for a story that has no row.
    static Ptr<StoryVoiceData> Of(u32 storyId);

    /// A bank is named, and not by the empty name.
    bool IsValid() const { return m_cueSheetName && !m_cueSheetName->empty(); }
    bool IsInvalid() const { return !IsValid(); }
    /// None without voice.
    const std::optional<string>& CueSheetName() const { return m_cueSheetName; }
    /// The latest version of the bank is on the device.
    bool IsDownloaded() const;
    bool IsNotDownloaded() const { return !IsDownloaded(); }
    /// Downloads the bank when it has one and `condition` holds; `onCompleted` runs at once otherwise. A
    /// failed download opens its own dialog and calls nothing.
    void DoDownload(bool condition, Action<> onCompleted) const;
    /// Empty unless the bank is downloaded and listed.
    Ptr<VoiceHandle> GetVoiceHandler() const;

private:
    std::optional<string> m_cueSheetName;
    /// Only the task's own settings change as it plays, never what the voice data says.
    mutable SoundDownloadTask m_task;
};

} // namespace kelm::adventure
