#pragma once

#include "platform/scene/component.h"

namespace kelm {

class AnimationPlayer;
class Label;
struct MusicMst;

/// The song's title and credits, shown during the opening. Its piece is in Layouts/Live/banners.xml.
class MusicInfoUI : public Component {
public:
    void SetDisp(const MusicMst& music);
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
