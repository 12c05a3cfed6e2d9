#include "multiplay/battle_live/battle_live_ui_scene.h"

#include "content/sound/se_player.h"
#include "core/selectable.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm::battle_live {

/// A producer as her info widget shows her. Without a player it names nobody: user id 0 and no name.
struct PlayerInfoUIData {
    Ptr<LivePlayerData> m_data;

    u64 UserId() const { return m_data ? m_data->UserId() : 0; }
    string UserName() const { return m_data ? m_data->UserName() : string(); }
};

/// A producer's name, and the balloon of the stamps that she sends.
class PlayerInfoUI : public Component {
public:
    /// Nothing without a player.
    void SetDisp(const Ptr<LivePlayerData>& player) {
        if (player) SetDisp(New<PlayerInfoUIData>(player));
    }
    void SetDisp(Ptr<PlayerInfoUIData> data) {
        m_data = std::move(data);
        if (m_data) m_userNameUI->SetText(m_data->UserName());
    }
    void UpdateDisp() { SetDisp(m_data); }
    void PlayStamp(u32 stampId) { m_stampMessageUI->Play(stampId); }
    bool IsEqualsUserId(u64 userId) const { return m_data && m_data->UserId() == userId; }

private:
    Ref<Label> m_userNameUI;
    Ref<StampMessageUI> m_stampMessageUI;
    Ptr<PlayerInfoUIData> m_data;
    KELM_FIELDS(m_userNameUI, m_stampMessageUI)
};
KELM_COMPONENT(PlayerInfoUI)

/// Both producers' names and stamps, the player's first.
class PlayerInfoUIList : public Component {
public:
    static constexpr int MAX_PLAYER_NUM = 2;

    /// A side without a player shows no name.
    void SetDisp(const Ptr<LivePlayerData>& mine, const Ptr<LivePlayerData>& rival) {
        m_uiDataList = {New<PlayerInfoUIData>(mine), New<PlayerInfoUIData>(rival)};
        for (int i = 0; i < MAX_PLAYER_NUM; ++i) m_infoUIList[i]->SetDisp(m_uiDataList[i]);
    }
    void UpdateDisp() {
        for (const Ref<PlayerInfoUI>& info : m_infoUIList) info->UpdateDisp();
    }
    /// Nothing for a user id of neither.
    void UpdateDisp(u64 userId) {
        if (const Ref<PlayerInfoUI> info = InfoOf(userId)) info->UpdateDisp();
    }
    /// Nothing for a user id of neither.
    void PlayStamp(u64 userId, u32 stampId) {
        if (const Ref<PlayerInfoUI> info = InfoOf(userId)) info->PlayStamp(stampId);
    }

private:
    void OnCreate() override { m_infoUIList = {m_myPlayerInfoUI, m_rivalPlayerInfoUI}; }

    Ref<PlayerInfoUI> InfoOf(u64 userId) const {
        for (const Ref<PlayerInfoUI>& info : m_infoUIList)
            if (info->IsEqualsUserId(userId)) return info;
        return nullptr;
    }

    Ref<PlayerInfoUI> m_myPlayerInfoUI, m_rivalPlayerInfoUI;
    std::array<Ref<PlayerInfoUI>, MAX_PLAYER_NUM> m_infoUIList;
    std::array<Ptr<PlayerInfoUIData>, MAX_PLAYER_NUM> m_uiDataList;
    KELM_FIELDS(m_myPlayerInfoUI, m_rivalPlayerInfoUI)
};
KELM_COMPONENT(PlayerInfoUIList)

/// The versus screen of a battle through a room. The player's appeals and target changes go to the room,
/// and every move, the player's own too, is applied and shown when the room relays it, so that both
/// producers' screens apply the same moves in the same order. Both producers send each other stamps. A battle
/// waits for nobody: it cannot be paused, given up or skipped.
class BattleLiveUIScene : public VersusUISceneBase, public LiveUISceneOf<BattleLiveUIScene> {
public:
    void OnUpdateVoltageRate(Action<> onUpdate) { m_onUpdateVoltageRate = std::move(onUpdate); }
    void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased) {
        m_onReleasedStampButtonUI = std::move(onReleased);
    }

    void OnRecvChangeTarget(bool isMine, PARAM_TYPE target) { m_match->ApplyRelayedTarget(isMine, target); }
    /// Her panel and the voltage show the appeal on her target, then its SP and points count, whatever appeal
    /// id the move carries.
    void OnRecvUseNormalAppeal(bool isMine, const LiveAppealDataP& move) {
        ShowNormalAppeal(isMine, m_match->Side(isMine)->TargetType(), ScoresOf(move));
        m_match->ApplyRelayedNormalAppeal(isMine, move);
    }
    /// A card appeal whose position holds no main card of that side, or whose appeal has no row, is left out.
    void OnRecvUseAppeal(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move) {
        const LivePlayerData& player = *m_match->Side(isMine);
        const Ptr<LiveCardData> card = player.UnitInfo()->GetMainCard(position);
        const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
        if (!card || !appeal) return;
        if (isMine) {
            UseAppeal(position, move.live_appeal_id, true);
            VoicePlayer().PlayAppealVoice(card, appeal);
        } else if (appeal->AppealType() == APPEAL_TYPE::SPECIAL) {
            PlayRivalSpAppeal(move.live_appeal_id);
        }
        ShowRelayedAppeal(isMine, player, card, move);
        m_match->ApplyRelayedAppeal(isMine, position, move);
    }
    void PlayStamp(u64 userId, u32 stampId) { m_playerInfoUIList->PlayStamp(userId, stampId); }

private:
    /// Calls count for nothing in a battle: their verdicts never show.
    void OnAwake() override {
        VersusUISceneBase::OnAwake();
        if (m_callTimingUI) m_callTimingUI->SetActive(false);
    }

    /// Started without its live scene, the screen has song 1, pattern 1 and no producers, and stops there
    /// with an error.
    void TakeSceneData() override {
        const BattleLiveUISceneData data = BattleLiveUI::SceneData().value_or(
            BattleLiveUISceneData{1, 1, nullptr, nullptr, nullptr, nullptr, true});
        m_musicId = data.m_musicId;
        m_appealTimingPatternId = data.m_appealTimingPatternId;
        m_myUnitData = data.m_myUnitData;
        m_rivalUnitData = data.m_rivalUnitData;
        m_myPlayerData = data.m_myPlayerData;
        m_rivalPlayerData = data.m_rivalPlayerData;
        m_isUseCardEffect = data.m_isUseCardEffect;
        if (!m_myPlayerData || !m_rivalPlayerData)
            Throw(ErrorKind::InvalidOperation, "BattleLiveUIScene is loaded by BattleLiveScene only");
        m_myVoltageData = m_myPlayerData->VoltageData();
        m_rivalVoltageData = m_rivalPlayerData->VoltageData();
        MakeVoicePlayer(*m_myPlayerData);
        m_music = MusicTable::FindAtMusicId(m_musicId);
        // The rules of the live over both sides, with the room's appeal windows. Through a room the rival is
        // a producer, and every move counts as the room relays it; the computer's moves count as made.
        m_match = New<LiveMatch>(*m_music, m_myPlayerData, m_rivalPlayerData, m_appealTimingPatternId,
                                 !m_rivalPlayerData->IsCom());
    }

    /// The first of the screen's reactions: the rates go out as the flag turns false.
    void RegisterFirstEvent() override {
        m_isChangedMyVoltageRate.mChangedFalse = Weak(this, [this] {
            if (m_onUpdateVoltageRate) m_onUpdateVoltageRate();
        });
    }

    /// The rest of the screen's reactions, after the pause and the calls.
    void RegisterKindEvent() override {
        WireMatch(m_match, m_isUseCardEffect);
        m_showStampDialogButtonUI->mReleased = Weak(this, &BattleLiveUIScene::OpenStampDialog);
        m_showStampDialogButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        // Against the computer its moves show as they are made; through a room as they are relayed.
        if (!m_match->IsRelayed())
            m_match->Rival()->UseAppealForUI =
                Weak(this, [this, shown = m_match->Rival()->UseAppealForUI](const AppealResultData& result) {
                    shown(result);
                    if (result.LiveAppealMst()->AppealType() == APPEAL_TYPE::SPECIAL)
                        PlayRivalSpAppeal(result.AppealId());
                });
        m_myVoltageData->OnUpdate +=
            Weak(this, [this] { m_isChangedMyVoltageRate.SetValueIfNotEqual(true); });
    }

    /// The song's title first, then both sides, their names and the rest of the HUD.
    Song Init() override {
        ShowSong({m_music});
        SetFirstTargets();
        m_playerInfoUIList->SetDisp(m_myPlayerData, m_rivalPlayerData);
        ShowMatch();
        return {m_music};
    }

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
    void OpenStampDialog() {
        m_stampSelectUI->Open(Weak(this, [this](const Ptr<StampMst>& stamp) {
            if (!stamp) return;
            if (m_onReleasedStampButtonUI) m_onReleasedStampButtonUI(stamp);
            m_playerInfoUIList->PlayStamp(m_myPlayerData->UserId(), stamp->StampId());
        }));
    }

    /// The song is over: the hand is shut and grey first, then the special appeal, the counter highlight, the
    /// calls and the lock on appeals, whose reaction runs once more; moves relayed later still move the bars.
    void EndLive() override {
        m_appealButtonUIList->CanRequest = [](const Ptr<AppealCardData>&) { return false; };
        m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
        m_spAppealButtonUI->SetEnable(false);
        StopHand();
        m_onCall = {};
        m_isAppeal.True();
        m_isAppeal.Dispose();
        StartEndedUpdate();
    }

    // The player's own rates go to the live scene at the end of a frame in which they changed, once, also
    // after the song for the moves that come late.
    void UpdateLive() override {
        VersusUISceneBase::UpdateLive();
        ReportVoltageRateIfChanged();
    }
    void UpdateEnded() override {
        VersusUISceneBase::UpdateEnded();
        ReportVoltageRateIfChanged();
    }
    void ReportVoltageRateIfChanged() { m_isChangedMyVoltageRate.SetValueIfNotEqual(false); }

    /// With the instance.
    void OnClearSceneData() override { BattleLiveUIDoor::door.Release(); }
    /// With the frame's hooks, once the bundles have gone.
    void OnUnloaded() override {
        m_onUpdateVoltageRate = {};
        m_onReleasedStampButtonUI = {};
    }
    /// Last, with the appeal history: the rate report's reaction is taken out first.
    void ReleaseMatch() override {
        m_isChangedMyVoltageRate.mChangedFalse = {};
        m_isChangedMyVoltageRate.Dispose();
        VersusUISceneBase::ReleaseMatch();
    }

    Ref<PlayerInfoUIList> m_playerInfoUIList;
    Ref<UIButtonEvent> m_showStampDialogButtonUI;
    Ref<StampSelectUI> m_stampSelectUI;
    /// None where the layout has no verdicts to hide.
    OptionalRef<CallTimingUI> m_callTimingUI;

    /// Of the music table.
    u32 m_musicId = 0;
    /// Of the song's appeal timing rows; one that the song lacks gives no appeal windows.
    u32 m_appealTimingPatternId = 0;
    Ptr<MusicMst> m_music;
    /// The sides, their units and their voltage, which the live scene owns and disposes.
    Ptr<LiveUnitData> m_myUnitData, m_rivalUnitData;
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
    /// Made over the live scene's sides; the base binds it as the live-wide rules, the relay needs the versus
    /// rules.
    Ptr<LiveMatch> m_match;
    /// My voltage record has updated since the rates were last reported; turning false reports them.
    SelectableBool m_isChangedMyVoltageRate;
    Action<const Ptr<StampMst>&> m_onReleasedStampButtonUI;
    Action<> m_onUpdateVoltageRate;
    KELM_MORE_FIELDS(VersusUISceneBase, m_playerInfoUIList, m_showStampDialogButtonUI, m_stampSelectUI,
                     m_callTimingUI)
};
KELM_COMPONENT(BattleLiveUIScene)

} // namespace kelm::battle_live

kelm::LiveUISceneBase* kelm::BattleLiveUIDoor::Instance() {
    return battle_live::BattleLiveUIScene::Instance();
}

namespace kelm::battle_live {

namespace BattleLiveUI {

namespace {
template <class F>
void WithScreen(F&& act) {
    if (BattleLiveUIScene* screen = BattleLiveUIScene::Instance()) act(*screen);
}
} // namespace

bool IsValid() {
    return BattleLiveUIScene::Instance() != nullptr;
}
void OnUpdateVoltageRate(Action<> onUpdate) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnUpdateVoltageRate(std::move(onUpdate)); });
}
void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnReleasedStampButtonUI(std::move(onReleased)); });
}
void SetLiveControlType(LiveControlType controlType) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.SetLiveControlType(controlType); });
}
void OnRecvMyChangeTarget(PARAM_TYPE target) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvChangeTarget(true, target); });
}
void OnRecvRivalChangeTarget(PARAM_TYPE target) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvChangeTarget(false, target); });
}
void OnRecvMyUseNormalAppeal(const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseNormalAppeal(true, move); });
}
void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseNormalAppeal(false, move); });
}
void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseAppeal(true, position, move); });
}
void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseAppeal(false, position, move); });
}
void PlayStamp(u64 userId, u32 stampId) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.PlayStamp(userId, stampId); });
}

} // namespace BattleLiveUI

} // namespace kelm::battle_live
