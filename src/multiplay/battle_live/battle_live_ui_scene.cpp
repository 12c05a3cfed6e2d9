#include "multiplay/battle_live/battle_live_ui_scene.h"

#include "live_kit/versus/versus_ui_scene_base.h"
#include "platform/widgets/label.h"
#include "realtime/messages/battle.h"

namespace kelm::battle_live {

/// The versus screen of a battle through a room. The player's appeals and target changes go to the room,
/// and every move, the player's own too, is applied when the room relays it, so that both producers' screens
/// apply the same moves in the same order.
class BattleLiveUIScene : public VersusUISceneBase {
    Song Init() override {
        if (!uiDoor.HasData())
            Throw(ErrorKind::InvalidOperation, "BattleLiveUIScene is loaded by BattleLiveScene only");
        const BattleLiveUISceneData data = uiDoor.Take();
        m_match = data.m_match;
        Bind(m_match, data.m_isUseCardEffect);
        SetLiveControlType(data.m_liveControlType);
        Mine().SetEnableAutoPlay(data.m_isEnableAutoPlay);
        m_myUserNameUI->SetText(data.m_match->Mine()->UserName());
        m_rivalUserNameUI->SetText(data.m_match->Rival()->UserName());
        if (data.m_isRelayed) WireRelay();
        return {data.m_music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
    }

    void WireRelay() {
        using namespace WebSocketProtocol;
        Mine().UseAppeal += Weak(this, [](const AppealResultData& result) {
            send_battle_live_use_appeal_async(result.PositionType(), result.ToPayload());
        });
        Mine().UseNormalAppeal += Weak(this, [](const NormalAppealResultData& result) {
            send_battle_live_use_appeal_async(POSITION_TYPE::CENTER, result.ToPayload());
        });
        Mine().OnSelectTarget =
            Weak(this, [](PARAM_TYPE target) { send_battle_live_change_target_async(target); });
        recv_battle_live_use_appeal_notify +=
            Weak(this, [this](const WebSocket::RecvBattleLiveUseAppealNotify& push) {
                m_match->ApplyRelayed(IsMine(push.user_id), push.position_type, push.live_appeal_data);
            });
        recv_battle_live_change_target_notify +=
            Weak(this, [this](const WebSocket::RecvBattleLiveChangeTargetNotify& push) {
                m_match->ApplyRelayedTarget(IsMine(push.user_id), push.target);
            });
        Mine().VoltageData()->OnUpdate += Weak(this, [this] { m_isChangedMyVoltageRate = true; });
    }

    // The player's own rates go to the room at the end of a frame in which they changed, once, also after
    // the song for the moves that come late.
    void UpdateLive() override {
        VersusUISceneBase::UpdateLive();
        SendVoltageRateIfChanged();
    }
    void UpdateEnded() override {
        VersusUISceneBase::UpdateEnded();
        SendVoltageRateIfChanged();
    }
    void SendVoltageRateIfChanged() {
        if (!std::exchange(m_isChangedMyVoltageRate, false)) return;
        const VoltageRates rates = Mine().VoltageData()->Rates();
        const auto rate = [](i32 value) { return static_cast<u32>(std::max(value, 0)); };
        WebSocketProtocol::send_battle_live_update_voltage_rate_async(
            {rate(rates.Vocal), rate(rates.Dance), rate(rates.Style)});
    }

    bool IsMine(u64 userId) const { return userId == Match()->Mine()->UserId(); }

    void OnRelease() override {
        using namespace WebSocketProtocol;
        recv_battle_live_use_appeal_notify.Remove(this);
        recv_battle_live_change_target_notify.Remove(this);
        VersusUISceneBase::OnRelease();
    }

    Ptr<LiveMatch> m_match; ///< The base binds it as the live-wide rules; the relay needs the versus rules.
    /// Through a room only: my voltage record has updated since the rates were last sent.
    bool m_isChangedMyVoltageRate = false;
    Ref<Label> m_myUserNameUI, m_rivalUserNameUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_myUserNameUI, m_rivalUserNameUI)
};
KELM_COMPONENT(BattleLiveUIScene)

} // namespace kelm::battle_live
