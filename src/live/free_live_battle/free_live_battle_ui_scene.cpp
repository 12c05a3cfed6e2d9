#include "doors/free_live_battle_ui_scene.h"

#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_match.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"

namespace kelm::free_live_battle {

/// The versus screen, with the names of both producers.
class FreeLiveBattleUIScene : public VersusUISceneBase {
    void OnAwake() override {
        HideCounterHitCount();
        if (m_callTimingUI) m_callTimingUI->SetActive(false);
    }

    Song Init() override {
        // Only the free battle's live scene has players to give. Started on its own, the screen has song 1
        // and none, and stops at the first side it reads, through the error dialog.
        const FreeLiveBattleUISceneData data = FreeLiveBattleUIDoor::door.Pending().value_or(
            FreeLiveBattleUISceneData{1, nullptr, nullptr, true});
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(data.m_musicId);
        // The rules of the live: the stun, the appeal history and the song's appeal windows, over both sides.
        Bind(New<LiveMatch>(*music, data.m_myPlayerData, data.m_rivalPlayerData), data.m_isUseCardEffect);
        // A card is asked for when she has its AP and none of her appeals plays: before the song the buttons
        // are grey, and from its end on an appeal counts as playing.
        m_appealButtonUIList->CanRequest =
            Weak(this, [this](const Ptr<AppealCardData>& card) { return CanAppeal(card); });
        m_myUserNameUI->SetText(data.m_myPlayerData->UserName());
        m_rivalUserNameUI->SetText(data.m_rivalPlayerData->UserName());
        DebugPanelUIExt::ShowCatalogue(m_effectDebugPanelUI);
        return {music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
    }

    /// The computer's side plays every frame of the live, behind the pause dialog too.
    bool IsMatchHeldWhilePaused() const override { return false; }
    bool IsPauseSubButtonRetire() const override { return true; }

    /// After the song, only the voltage records are brought up to date.
    void UpdateEnded() override {
        for (const Ptr<LivePlayerData>& side : {Match()->Mine(), Match()->Rival()})
            side->VoltageData()->DoUpdata(false);
    }

    void OnRelease() override {
        VersusUISceneBase::OnRelease();
        FreeLiveBattleUIDoor::door.Release();
    }

    Ref<Label> m_myUserNameUI, m_rivalUserNameUI;
    /// None where the song has no calls to time.
    OptionalRef<Widget> m_callTimingUI;
    OptionalRef<DebugPanelUI> m_effectDebugPanelUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_myUserNameUI, m_rivalUserNameUI, m_callTimingUI,
                     m_effectDebugPanelUI)
};
KELM_COMPONENT(FreeLiveBattleUIScene)

} // namespace kelm::free_live_battle
