#pragma once

#include "doors/free_live_battle_ui_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"

namespace kelm {
class DebugPanelUI;
class Label;
} // namespace kelm

namespace kelm::free_live_battle {

/// The versus screen of a free battle against the computer, with the names of both producers. The player can
/// give the live up from the pause dialog, and skip its end once she has won.
class FreeLiveBattleUIScene : public VersusUISceneBase, public LiveUISceneOf<FreeLiveBattleUIScene> {
private:
    void OnAwake() override;
    /// Only the free battle's live scene has players to give. Started on its own, the screen has song 1 and
    /// none, and stops at the first of them that it needs.
    void TakeSceneData() override;
    void RegisterKindEvent() override { WireMatch(); }
    bool IsSongShownInInit() const override { return true; }
    bool IsSupportAppealShownBySupportCard() const override { return false; }
    Song Init() override;
    /// The computer's side plays every frame of the live, behind the pause dialog too.
    bool IsMatchHeldWhilePaused() const override { return false; }
    bool IsPauseSubButtonRetire() const override { return true; }
    /// After the song, only the voltage records are brought up to date.
    void UpdateEnded() override;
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

} // namespace kelm::free_live_battle
