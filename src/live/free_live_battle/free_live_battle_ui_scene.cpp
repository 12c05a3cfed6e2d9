/*
 * Fills the versus screen of a free battle from the data at its door. TakeSceneData comes first:
 * it takes over the two sides, finds the song and builds the LiveMatch that holds the rules. Init
 * then shows the song, both names and the match, for which the players have to be set. Once the
 * song is over, UpdateEnded goes on updating the voltage of both sides.
 */
#include "live/free_live_battle/free_live_battle_ui_scene.h"

#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_rules/live_match.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"

namespace kelm::free_live_battle {

void FreeLiveBattleUIScene::OnAwake() {
    HideCounterHitCount();
    // The widget is optional, so a layout without it is left as it is.
    if (m_callTimingUI) m_callTimingUI->SetActive(false);
}

void FreeLiveBattleUIScene::TakeSceneData() {
    const FreeLiveBattleUISceneData data =
        FreeLiveBattleUIDoor::SceneData().value_or(FreeLiveBattleUISceneData{1, nullptr, nullptr, true});
    m_musicId = data.m_musicId;
    m_myPlayerData = data.m_myPlayerData;
    m_rivalPlayerData = data.m_rivalPlayerData;
    m_isUseCardEffect = data.m_isUseCardEffect;
    if (m_myPlayerData) m_myVoltageData = m_myPlayerData->VoltageData();
    if (m_rivalPlayerData) m_rivalVoltageData = m_rivalPlayerData->VoltageData();
    MakeVoicePlayer(*m_myPlayerData);
    // Has to be found before SetMatch, which dereferences the song for the match and for its
    // appeal timing pattern.
    m_music = MusicTable::FindAtMusicId(m_musicId);
    // The rules of the live: the stun, the appeal history and the song's appeal windows, over both sides.
    SetMatch(New<LiveMatch>(*m_music, m_myPlayerData, m_rivalPlayerData, DrawAppealTimingPattern(*m_music)),
             m_isUseCardEffect);
}

FreeLiveBattleUIScene::Song FreeLiveBattleUIScene::Init() {
    // The text is the caution for giving up, which this screen offers as the sub button of its
    // pause dialog.
    const Song song{m_music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
    ShowSong(song);
    SetUpSkip();
    m_myUserNameUI->SetText(m_myPlayerData->UserName());
    m_rivalUserNameUI->SetText(m_rivalPlayerData->UserName());
    SetFirstTargets();
    ShowMatch();
    DebugPanelUIExt::ShowCatalogue(m_effectDebugPanelUI);
    return song;
}

void FreeLiveBattleUIScene::UpdateEnded() {
    m_myVoltageData->DoUpdata(false);
    m_rivalVoltageData->DoUpdata(false);
}

KELM_COMPONENT(FreeLiveBattleUIScene)
KELM_SCREEN_CALL(FreeLiveBattleUIDoor::instance,
                 []() -> LiveUISceneBase* { return FreeLiveBattleUIScene::Instance(); });

} // namespace kelm::free_live_battle
