#pragma once

#include "content/sound/sound_download_task.h"
#include "content/sound/sound_files.h"

#include <optional>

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

/// The voice of one play: whether the story's bank may be fetched and spoken.
class AdvVoiceData {
public:
    AdvVoiceData() = default;
    /// Never downloads for a story without voice.
    AdvVoiceData(std::optional<StoryVoiceData> voiceData, bool isDownload);

    bool IsDownload() const { return m_isDownload; }
    void DoDownload(Action<> onCompleted) const;
    /// Empty when the play is silent.
    Ptr<VoiceHandle> GetVoiceHandler() const;

private:
    std::optional<StoryVoiceData> m_voiceData;
    bool m_isDownload = false;
};

/// The two voice channels of the playing story: its own bank, and the bank common to every story. The message
/// window and the backlog speak through it. Whatever cannot be spoken calls back at once.
namespace AdventureVoiceManager {

/// Opens and adds the banks of a play; the story's own only when the play may speak.
void Init(const AdvVoiceData& voiceData);
/// Stops and removes both banks.
void Cleanup();
/// The play has no voice of its own.
bool IsInvalid();
/// Speaks a line of the story's bank, stopping the one before, unless `condition` is false or the cue is
/// "NONE" or empty. `onCompleted` runs when the line ends or is stopped.
void PlayVoice(bool condition, const string& cueName, Action<> onCompleted = {});
/// Both channels.
void StopVoice();
/// The same on the common bank, without a condition.
void PlayCommonVocie(const string& cueName, Action<> onCompleted = {});

} // namespace AdventureVoiceManager
} // namespace kelm::adventure
