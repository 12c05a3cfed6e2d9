#pragma once

#include "platform/scene/component.h"

namespace kelm {

class AnimationPlayer;
class Label;
struct MusicMst;

/// A song's credits, from its row; an empty row for none.
class MusicInfoData {
public:
    explicit MusicInfoData(Ptr<MusicMst> music = nullptr);

    const string& MusicName() const;
    /// Who wrote the words.
    const string& SongwriterName() const;
    const string& ComposerName() const;
    const string& ArrangementName() const;
    u32 BPM() const;

private:
    Ptr<MusicMst> m_music;
};

/// The song's title and credits, shown during the opening. Its piece is in Layouts/Live/banners.xml.
class MusicInfoUI : public Component {
public:
    /// Each label is its prefix followed by the name.
    void SetDisp(const MusicInfoData& music);
    void PlayAnimation(Action<> onEnded = {});

private:
    Ref<Label> m_musicNameUI, m_composerNameUI, m_songwriterNameUI, m_arrangementNameUI;
    // What stands before each name.
    string m_musicNameTextFormat;
    string m_composerNameTextFormat = "作曲 : ";
    string m_songwriterNameTextFormat = "作詞 : ";
    string m_arrangementNameTextFormat = "編曲 : ";
    Ref<AnimationPlayer> m_animationPlayer;
    KELM_FIELDS(m_musicNameUI, m_composerNameUI, m_songwriterNameUI, m_arrangementNameUI,
                m_musicNameTextFormat, m_composerNameTextFormat, m_songwriterNameTextFormat,
                m_arrangementNameTextFormat, m_animationPlayer)
};

} // namespace kelm
