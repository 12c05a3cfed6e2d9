#pragma once

#include "platform/scene/component.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class VoiceHandle;
}

namespace kelm::adventure {

/// A story's bank of voices.
class StoryVoiceData {
public:
    /// "NONE" and the empty name stand for a story without voice.
    explicit StoryVoiceData(string_view cueSheetName = {});
    /// Without voice for a story that has no row.
    static StoryVoiceData Of(u32 storyId);

    const string& CueSheetName() const { return m_cueSheetName; }
    bool IsValid() const { return !m_cueSheetName.empty(); }
    bool IsDownloaded() const;

private:
    string m_cueSheetName;
};

/// The music, effects and voices of a story. Whatever cannot be played ends at once.
class StorySound : public Component {
public:
    Finish PlaySe(const Cue& cue, const string& name, float volume, bool isLoop);
    /// Stops every effect.
    Finish StopSe(const Cue& cue, bool fadeOut, float seconds);
    void PlayBgm(const string& name, float volume, bool isLoop);
    Finish StopBgm(const Cue& cue, bool fadeOut, float seconds);

    /// Opens the common bank and the story's own, which is downloaded if need be.
    void LoadVoice(const StoryVoiceData& voice, Action<> onLoaded);
    void ReleaseVoice();
    bool HasStoryVoice() const { return bool(m_storyVoice); }
    void PlayVoice(const string& cueName);
    void PlayCommonVoice(const string& cueName);
    bool IsPlayingVoice() const;
    /// Both kinds.
    void StopVoice();

private:
    void OnDestroy() override { ReleaseVoice(); }

    Ptr<VoiceHandle> m_storyVoice;
    Ptr<VoiceHandle> m_commonVoice;
};

} // namespace kelm::adventure
