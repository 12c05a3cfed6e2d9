#include "multiplay/battle_live/battle_live_ui_scene.h"

#include "content/sound/se_player.h"
#include "core/selectable.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/stamps.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm::battle_live {

/// A producer as her info widget shows her: the player's user id and name.
struct PlayerInfoUIData {
    Ptr<LivePlayerData> m_data;

    u64 UserId() const { return m_data->UserId(); }
    string UserName() const { return m_data->UserName(); }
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

namespace {

template <class F>
void WithScreen(F&& act) {
    if (BattleLiveUIScene* screen = BattleLiveUIScene::Instance()) act(*screen);
}

} // namespace

void BattleLiveUIScene::OnUpdateVoltageRate(Action<> onUpdate) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.m_onUpdateVoltageRate = std::move(onUpdate); });
}
void BattleLiveUIScene::OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.m_onReleasedStampButtonUI = std::move(onReleased); });
}
void BattleLiveUIScene::SetLiveControlType(LiveControlType controlType) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.VersusUISceneBase::SetLiveControlType(controlType); });
}
void BattleLiveUIScene::OnRecvMyChangeTarget(PARAM_TYPE target) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvChangeTarget(true, target); });
}
void BattleLiveUIScene::OnRecvRivalChangeTarget(PARAM_TYPE target) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvChangeTarget(false, target); });
}
void BattleLiveUIScene::OnRecvMyUseNormalAppeal(const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseNormalAppeal(true, move); });
}
void BattleLiveUIScene::OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseNormalAppeal(false, move); });
}
void BattleLiveUIScene::OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseAppeal(true, position, move); });
}
void BattleLiveUIScene::OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.OnRecvUseAppeal(false, position, move); });
}
void BattleLiveUIScene::PlayStamp(u64 userId, u32 stampId) {
    WithScreen([&](BattleLiveUIScene& screen) { screen.m_playerInfoUIList->PlayStamp(userId, stampId); });
}

void BattleLiveUIScene::OnRecvChangeTarget(bool isMine, PARAM_TYPE target) {
    m_match->ApplyRelayedTarget(isMine, target);
}

void BattleLiveUIScene::OnRecvUseNormalAppeal(bool isMine, const LiveAppealDataP& move) {
    ShowNormalAppeal(isMine, m_match->Side(isMine)->TargetType(), ScoresOf(move));
    m_match->ApplyRelayedNormalAppeal(isMine, move);
}

void BattleLiveUIScene::OnRecvUseAppeal(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move) {
    const LivePlayerData& player = *m_match->Side(isMine);
    const Ptr<LiveCardData> card = (isMine ? m_myUnitData : m_rivalUnitData)->GetMainCard(position);
    const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
    if (!card || !appeal) return;
    if (isMine) {
        UseAppeal(position, move.live_appeal_id);
        VoicePlayer().PlayAppealVoice(card, appeal);
    } else if (appeal->AppealType() == APPEAL_TYPE::SPECIAL) {
        PlayRivalSpAppeal(move.live_appeal_id);
    }
    ShowRelayedAppeal(isMine, player, card, move);
    m_match->ApplyRelayedAppeal(isMine, position, move);
}

/// Calls count for nothing in a battle: their verdicts never show.
void BattleLiveUIScene::OnAwake() {
    VersusUISceneBase::OnAwake();
    if (m_callTimingUI) m_callTimingUI->SetActive(false);
}

/// Started without its live scene, the screen has song 1, pattern 1, no units and no producers, with cut-ins,
/// and goes on without them as far as it can.
void BattleLiveUIScene::TakeSceneData() {
    const BattleLiveUISceneData data =
        SceneData().value_or(BattleLiveUISceneData{1, 1, nullptr, nullptr, nullptr, nullptr, true});
    m_musicId = data.m_musicId;
    m_appealTimingPatternId = data.m_appealTimingPatternId;
    m_myUnitData = data.m_myUnitData;
    m_rivalUnitData = data.m_rivalUnitData;
    m_myPlayerData = data.m_myPlayerData;
    m_rivalPlayerData = data.m_rivalPlayerData;
    m_myVoltageData = m_myPlayerData->VoltageData();
    m_rivalVoltageData = m_rivalPlayerData->VoltageData();
    MakeVoicePlayer(*m_myPlayerData);
    // The rules of the live over both sides, with the room's appeal windows: every move counts as the room
    // relays it, the computer's too in a battle without a room. Whether appeals have cut-ins is the
    // versus screen's.
    m_match = New<LiveMatch>(*MusicTable::FindAtMusicId(m_musicId), m_myPlayerData, m_rivalPlayerData,
                             m_appealTimingPatternId, true);
    SetMatch(m_match, data.m_isUseCardEffect);
}

/// The first of the screen's reactions: the rates go out as the flag turns false.
void BattleLiveUIScene::RegisterFirstEvent() {
    m_isChangedMyVoltageRate.mChangedFalse = Weak(this, [this] { m_onUpdateVoltageRate(); });
}

/// The rest of the screen's reactions, after the calls: the stamp button with the other buttons, then the
/// match, and the rate flag last among the reactions to my voltage's update.
void BattleLiveUIScene::RegisterKindEvent() {
    m_showStampDialogButtonUI->mReleased = Weak(this, &BattleLiveUIScene::OpenStampDialog);
    WireMatch();
    m_showStampDialogButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
    m_myVoltageData->OnUpdate += Weak(this, [this] { m_isChangedMyVoltageRate.SetValueIfNotEqual(true); });
}

/// The song's title first, then both sides, their names and the rest of the HUD.
auto BattleLiveUIScene::Init() -> Song {
    const Song song{MusicTable::FindAtMusicId(m_musicId)};
    ShowSong(song);
    SetFirstTargets();
    m_playerInfoUIList->SetDisp(m_myPlayerData, m_rivalPlayerData);
    ShowMatch();
    return song;
}

void BattleLiveUIScene::OpenStampDialog() {
    m_stampSelectUI->Open(Weak(this, [this](const Ptr<StampMst>& stamp) {
        if (!stamp) return;
        m_onReleasedStampButtonUI(stamp);
        m_playerInfoUIList->PlayStamp(m_myPlayerData->UserId(), stamp->StampId());
    }));
}

/// The song is over: the hand is shut and grey first, then the special appeal, the counter highlight, the
/// calls and the lock on appeals, whose reaction runs once more; moves relayed later still move the bars.
void BattleLiveUIScene::EndLive() {
    m_appealButtonUIList->CanRequest = [](const Ptr<AppealCardData>&) { return false; };
    m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
    m_spAppealButtonUI->SetEnable(false);
    StopHand();
    m_onCall = {};
    m_isAppeal.True();
    m_isAppeal.Dispose();
    StartEndedUpdate();
}

// The player's own rates go to the live scene at the end of a frame in which they changed, once, also after
// the song for the moves that come late.
void BattleLiveUIScene::UpdateLive() {
    VersusUISceneBase::UpdateLive();
    ReportVoltageRateIfChanged();
}
void BattleLiveUIScene::UpdateEnded() {
    VersusUISceneBase::UpdateEnded();
    ReportVoltageRateIfChanged();
}

/// With the instance.
void BattleLiveUIScene::OnClearSceneData() {
    BattleLiveUIDoor::door.Release();
}
/// With the frame's hooks, once the bundles have gone.
void BattleLiveUIScene::OnUnloaded() {
    m_onUpdateVoltageRate = {};
    m_onReleasedStampButtonUI = {};
}
/// Last, with the appeal history: the rate report's reaction is taken out first.
void BattleLiveUIScene::ReleaseMatch() {
    m_isChangedMyVoltageRate.mChangedFalse = {};
    m_isChangedMyVoltageRate.Dispose();
    VersusUISceneBase::ReleaseMatch();
}

KELM_COMPONENT(BattleLiveUIScene)
KELM_SCREEN_CALL(BattleLiveUIDoor::instance,
                 []() -> LiveUISceneBase* { return BattleLiveUIScene::Instance(); });

} // namespace kelm::battle_live
