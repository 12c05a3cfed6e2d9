#pragma once

#include "content/story/story_voice.h"

namespace kelm {
class VoiceHandle;
}

namespace kelm::adventure {

/// The voice of one play: whether the story's bank may be fetched and spoken.
class AdvVoiceData {
public:
    AdvVoiceData() = default;
    /// Never downloads for a story without voice.
    AdvVoiceData(Ptr<StoryVoiceData> voiceData, bool isDownload);

    bool IsDownload() const { return m_isDownload; }
    void DoDownload(Action<> onCompleted) const;
    /// Empty when the play is silent.
    Ptr<VoiceHandle> GetVoiceHandler() const;

private:
    /// The story row's own; may be absent.
    Ptr<StoryVoiceData> m_voiceData;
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
