#include "multiplay/battle_live/battle_live_ui_scene.h"

#include "content/sound/se_player.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "platform/widgets/label.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "ui/buttons/button_event.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_live {

/// A producer's name, and the balloon of the stamps that she sends.
class PlayerInfoUI : public Component {
public:
    /// Nothing without a player.
    void SetDisp(const Ptr<LivePlayerData>& player) {
        if (!player) return;
        m_data = player;
        UpdateDisp();
    }
    void UpdateDisp() {
        if (m_data) m_userNameUI->SetText(m_data->UserName());
    }
    void PlayStamp(u32 stampId) { m_stampMessageUI->Play(stampId); }
    bool IsEqualsUserId(u64 userId) const { return m_data && m_data->UserId() == userId; }

private:
    Ref<Label> m_userNameUI;
    Ref<StampMessageUI> m_stampMessageUI;
    Ptr<LivePlayerData> m_data;
    KELM_FIELDS(m_userNameUI, m_stampMessageUI)
};
KELM_COMPONENT(PlayerInfoUI)

/// Both producers' names and stamps, the player's first.
class PlayerInfoUIList : public Component {
public:
    static constexpr int MAX_PLAYER_NUM = 2;

    void SetDisp(const Ptr<LivePlayerData>& mine, const Ptr<LivePlayerData>& rival) {
        m_myPlayerInfoUI->SetDisp(mine);
        m_rivalPlayerInfoUI->SetDisp(rival);
    }
    void UpdateDisp() {
        for (const Ref<PlayerInfoUI>& info : InfoUIList()) info->UpdateDisp();
    }
    /// Nothing for a user id of neither.
    void PlayStamp(u64 userId, u32 stampId) {
        for (const Ref<PlayerInfoUI>& info : InfoUIList())
            if (info->IsEqualsUserId(userId)) return info->PlayStamp(stampId);
    }

private:
    std::array<Ref<PlayerInfoUI>, MAX_PLAYER_NUM> InfoUIList() const {
        return {m_myPlayerInfoUI, m_rivalPlayerInfoUI};
    }

    Ref<PlayerInfoUI> m_myPlayerInfoUI, m_rivalPlayerInfoUI;
    KELM_FIELDS(m_myPlayerInfoUI, m_rivalPlayerInfoUI)
};
KELM_COMPONENT(PlayerInfoUIList)

/// The versus screen of a battle through a room. The player's appeals and target changes go to the room,
/// and every move, the player's own too, is applied when the room relays it, so that both producers' screens
/// apply the same moves in the same order. Both producers send each other stamps. A battle waits for nobody:
/// it cannot be paused, given up or skipped.
class BattleLiveUIScene : public VersusUISceneBase {
    Song Init() override {
        if (!uiDoor.HasData())
            Throw(ErrorKind::InvalidOperation, "BattleLiveUIScene is loaded by BattleLiveScene only");
        const BattleLiveUISceneData data = uiDoor.Take();
        m_match = data.m_match;
        Bind(m_match, data.m_isUseCardEffect);
        SetLiveControlType(data.m_liveControlType);
        Mine().SetEnableAutoPlay(data.m_isEnableAutoPlay);
        m_isRelayed = data.m_isRelayed;
        m_playerInfoUIList->SetDisp(m_match->Mine(), m_match->Rival());
        m_showStampDialogButtonUI->mReleased = Weak(this, &BattleLiveUIScene::OpenStampDialog);
        m_showStampDialogButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        m_match->Rival()->UseAppealForUI += Weak(this, &BattleLiveUIScene::PlayRivalSpAppeal);
        if (m_isRelayed) WireRelay();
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
        // Every stamp the room hands on plays on the balloon of its sender, the player's own as well.
        recv_stamp_notify += Weak(this, [this](const WebSocket::RecvStampNotify& push) {
            m_playerInfoUIList->PlayStamp(push.user_id, push.stamp_id);
        });
    }

    /// The rival's special appeal plays on her idol, the last on the stage, and frees the player's cards at
    /// once; her other appeals play on no idol.
    void PlayRivalSpAppeal(const AppealResultData& result) {
        if (result.Card->AppealMst->AppealType != APPEAL_TYPE::SPECIAL) return;
        m_isAppeal.False();
        OnAppeal(POSITION_TYPE::NONE, result.Card->AppealId(), {});
    }

    bool CanPause() const override { return false; }
    bool CanSkip() const override { return false; }

    /// A picked stamp goes to the room and shows at once on the player's own balloon.
    void OpenStampDialog() {
        m_stampSelectUI->Open(Weak(this, [this](const Ptr<StampMst>& stamp) {
            if (!stamp) return;
            if (m_isRelayed) WebSocketProtocol::SendStamp(stamp->StampId);
            m_playerInfoUIList->PlayStamp(Mine().UserId(), stamp->StampId);
        }));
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
        recv_stamp_notify.Remove(this);
        VersusUISceneBase::OnRelease();
    }

    Ptr<LiveMatch> m_match; ///< The base binds it as the live-wide rules; the relay needs the versus rules.
    /// Through a room only: my voltage record has updated since the rates were last sent.
    bool m_isChangedMyVoltageRate = false;
    bool m_isRelayed = false;
    Ref<PlayerInfoUIList> m_playerInfoUIList;
    Ref<UIButtonEvent> m_showStampDialogButtonUI;
    Ref<StampSelectUI> m_stampSelectUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_playerInfoUIList, m_showStampDialogButtonUI, m_stampSelectUI)
};
KELM_COMPONENT(BattleLiveUIScene)

} // namespace kelm::battle_live
