#pragma once

#include "doors/battle_live_ui_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/events/stamp.h"

namespace kelm {
class CallTimingUI;
class StampSelectUI;
class UIButtonEvent;
} // namespace kelm

namespace kelm::battle_live {

class PlayerInfoUIList;

/// The versus screen of a battle through a room. The player's appeals and target changes go to the room,
/// and every move, the player's own too, is applied and shown when the room relays it, so that both
/// producers' screens apply the same moves in the same order. Both producers send each other stamps. A battle
/// waits for nobody: it cannot be paused, given up or skipped.
///
/// What the live scene tells the screen, and the hooks that it gives it, go through its static members; each
/// does nothing while no screen stands.
class BattleLiveUIScene : public VersusUISceneBase, public LiveUISceneOf<BattleLiveUIScene> {
public:
    /// The record that the screen was loaded with, from the load until the screen is destroyed.
    static const optional<BattleLiveUISceneData>& SceneData() { return BattleLiveUIDoor::door.Pending(); }

    /// At the end of a frame in which the player's voltage moved, at most once a frame, also once the song is
    /// over and late moves still arrive: for the live scene to send her rates.
    static void OnUpdateVoltageRate(Action<> onUpdate);
    /// A stamp that the player picked, for the live scene to send.
    static void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased);
    /// Only `MANUAL` shows the target selector; automatic play is switched off.
    static void SetLiveControlType(LiveControlType controlType);
    static void OnRecvMyChangeTarget(PARAM_TYPE target);
    static void OnRecvRivalChangeTarget(PARAM_TYPE target);
    /// Her panel and the voltage show the appeal on her target, then its SP and points count, whatever appeal
    /// id the move carries.
    static void OnRecvMyUseNormalAppeal(const LiveAppealDataP& move);
    static void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move);
    /// The player's card or special appeal: it plays on the stage, with its voice, her cut-in and its points,
    /// and her cards wait until the stage has played it. One whose position holds no main card, or whose
    /// appeal has no row, is left out.
    static void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
    /// The rival's: her cut-in and its points, and her special appeal plays on her idol on the stage.
    static void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
    /// On the balloon of that producer; nothing for a user id of neither.
    static void PlayStamp(u64 userId, u32 stampId);

private:
    void OnRecvChangeTarget(bool isMine, PARAM_TYPE target);
    void OnRecvUseNormalAppeal(bool isMine, const LiveAppealDataP& move);
    void OnRecvUseAppeal(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move);
    /// The player's appeal at `position` plays on the stage, and her cards wait until it has played.
    void UseAppeal(POSITION_TYPE position, u32 appealId) {
        LiveUISceneBase::UseAppeal(position, appealId, true);
    }

    void OnAwake() override;
    void TakeSceneData() override;
    void RegisterFirstEvent() override;
    void RegisterKindEvent() override;
    Song Init() override;
    /// The rival's special appeal plays on her idol, the last on the stage, and frees the player's cards at
    /// once; her other appeals play on no idol.
    void PlayRivalSpAppeal(u32 appealId) { PlayRivalAppeal(POSITION_TYPE::NONE, appealId); }

    bool IsSongShownInInit() const override { return true; }
    bool CanPause() const override { return false; }
    bool CanSkip() const override { return false; }
    /// The automatic player may still be switched after the song, while late moves come in.
    bool IsAutoShutAtEnd() const override { return false; }
    /// Calls count for nothing in a battle: the live scene need not wait for their chart.
    bool IsReadyBeforeCallChart() const override { return true; }

    /// A picked stamp goes to the live scene, which sends it, and shows at once on the player's own balloon.
    void OpenStampDialog();
    void EndLive() override;
    void UpdateLive() override;
    void UpdateEnded() override;
    void ReportVoltageRateIfChanged() { m_isChangedMyVoltageRate.SetValueIfNotEqual(false); }

    void OnClearSceneData() override;
    void OnUnloaded() override;
    void ReleaseMatch() override;

    Ref<PlayerInfoUIList> m_playerInfoUIList;
    Ref<UIButtonEvent> m_showStampDialogButtonUI;
    Ref<StampSelectUI> m_stampSelectUI;
    /// None where the layout has no verdicts to hide.
    OptionalRef<CallTimingUI> m_callTimingUI;

    /// Of the music table.
    u32 m_musicId = 0;
    /// Of the song's appeal timing rows; one that the song lacks gives no appeal windows.
    u32 m_appealTimingPatternId = 0;
    /// The sides, their units and their voltage, which the live scene owns and disposes.
    Ptr<LiveUnitData> m_myUnitData, m_rivalUnitData;
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    /// Made over the live scene's sides; the base binds it as the live-wide rules, the relay needs the versus
    /// rules.
    Ptr<LiveMatch> m_match;
    /// My voltage record has updated since the rates were last reported; turning false reports them.
    SelectableBool m_isChangedMyVoltageRate;
    Action<const Ptr<StampMst>&> m_onReleasedStampButtonUI;
    Action<> m_onUpdateVoltageRate;

public:
    KELM_MORE_FIELDS(VersusUISceneBase, m_playerInfoUIList, m_showStampDialogButtonUI, m_stampSelectUI,
                     m_callTimingUI)
};

} // namespace kelm::battle_live
