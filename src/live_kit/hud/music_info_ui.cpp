#include "live_kit/hud/music_info_ui.h"

#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(MusicInfoUI)

void MusicInfoUI::SetDisp(const MusicMst& music) {
    m_musicNameUI->SetText(m_musicNameTextFormat + music.MusicName);
    m_composerNameUI->SetText(m_composerNameTextFormat + music.Composer);
    m_songwriterNameUI->SetText(m_songwriterNameTextFormat + music.LyricWriter);
    m_arrangementNameUI->SetText(m_arrangementNameTextFormat + music.Arranger);
}

void MusicInfoUI::PlayAnimation(Action<> onEnded) {
    m_animationPlayer->Play(std::move(onEnded));
}

} // namespace kelm
