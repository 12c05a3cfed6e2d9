/*
 * Shows a song's title and credits and plays the panel's animation, with `MusicInfoData` standing
 * between the labels and the song's record.
 */
#include "live_kit/hud/music_info_ui.h"

#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(MusicInfoUI)

MusicInfoData::MusicInfoData(Ptr<MusicMst> music) : m_music(music ? std::move(music) : New<MusicMst>()) {}

// The constructor puts a new record in place of a null song, so the getters read `m_music` without
// a check.
const string& MusicInfoData::MusicName() const {
    return m_music->MusicName();
}

const string& MusicInfoData::SongwriterName() const {
    return m_music->LyricWriter();
}

const string& MusicInfoData::ComposerName() const {
    return m_music->Composer();
}

const string& MusicInfoData::ArrangementName() const {
    return m_music->Arranger();
}

u32 MusicInfoData::BPM() const {
    return m_music->Bpm();
}

void MusicInfoUI::SetDisp(const MusicInfoData& music) {
    // The format is a plain prefix with no placeholder: "Title: " and "Abc" give "Title: Abc".
    m_musicNameUI->SetText(m_musicNameTextFormat + music.MusicName());
    m_composerNameUI->SetText(m_composerNameTextFormat + music.ComposerName());
    m_songwriterNameUI->SetText(m_songwriterNameTextFormat + music.SongwriterName());
    m_arrangementNameUI->SetText(m_arrangementNameTextFormat + music.ArrangementName());
}

// Does not touch the labels, which keep the text of the last `SetDisp`.
void MusicInfoUI::PlayAnimation(Action<> onEnded) {
    m_animationPlayer->Play(std::move(onEnded));
}

} // namespace kelm
