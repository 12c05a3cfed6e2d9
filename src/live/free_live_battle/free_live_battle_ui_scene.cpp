#include "doors/free_live_battle_ui_scene.h"

#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_match.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"

namespace kelm::free_live_battle {

/// The versus screen, with the names of both producers.
class FreeLiveBattleUIScene : public VersusUISceneBase, public LiveUISceneOf<FreeLiveBattleUIScene> {
    void OnAwake() override {
        HideCounterHitCount();
        if (m_callTimingUI) m_callTimingUI->SetActive(false);
    }

    /// Only the free battle's live scene has players to give. Started on its own, the screen has song 1 and
    /// none, and stops at the first of them that it needs.
    void TakeSceneData() override {
        const FreeLiveBattleUISceneData data =
            FreeLiveBattleUIDoor::SceneData().value_or(FreeLiveBattleUISceneData{1, nullptr, nullptr, true});
        m_musicId = data.m_musicId;
        m_myPlayerData = data.m_myPlayerData;
        m_rivalPlayerData = data.m_rivalPlayerData;
        m_isUseCardEffect = data.m_isUseCardEffect;
        if (m_myPlayerData) m_myVoltageData = m_myPlayerData->VoltageData();
        if (m_rivalPlayerData) m_rivalVoltageData = m_rivalPlayerData->VoltageData();
        MakeVoicePlayer(*m_myPlayerData);
        m_music = MusicTable::FindAtMusicId(m_musicId);
        // The rules of the live: the stun, the appeal history and the song's appeal windows, over both sides.
        SetMatch(
            New<LiveMatch>(*m_music, m_myPlayerData, m_rivalPlayerData, DrawAppealTimingPattern(*m_music)),
            m_isUseCardEffect);
    }

    void RegisterKindEvent() override { WireMatch(); }

    bool IsSongShownInInit() const override { return true; }
    bool IsSupportAppealShownBySupportCard() const override { return false; }

    Song Init() override {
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

    /// The computer's side plays every frame of the live, behind the pause dialog too.
    bool IsMatchHeldWhilePaused() const override { return false; }
    bool IsPauseSubButtonRetire() const override { return true; }

    /// After the song, only the voltage records are brought up to date.
    void UpdateEnded() override {
        m_myVoltageData->DoUpdata(false);
        m_rivalVoltageData->DoUpdata(false);
    }

    void OnClearSceneData() override { FreeLiveBattleUIDoor::door.Release(); }

    Ref<Label> m_myUserNameUI, m_rivalUserNameUI;
    /// None where the song has no calls to time.
    OptionalRef<Widget> m_callTimingUI;
    OptionalRef<DebugPanelUI> m_effectDebugPanelUI;

    /// Of the music table.
    u32 m_musicId = 0;
    Ptr<MusicMst> m_music;
    /// The two sides and their voltage, which the live scene owns and disposes.
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
    KELM_MORE_FIELDS(VersusUISceneBase, m_myUserNameUI, m_rivalUserNameUI, m_callTimingUI,
                     m_effectDebugPanelUI)
};
KELM_COMPONENT(FreeLiveBattleUIScene)
KELM_SCREEN_CALL(FreeLiveBattleUIDoor::instance,
                 []() -> LiveUISceneBase* { return FreeLiveBattleUIScene::Instance(); });

} // namespace kelm::free_live_battle
