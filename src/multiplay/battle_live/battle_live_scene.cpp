#include "doors/battle_live_scene.h"

#include "app/scene_loader.h"
#include "core/json.h"
#include "core/selectable.h"
#include "core/task.h"
#include "doors/battle_live_result_scene.h"
#include "doors/produce_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "live_rules/live_utils.h"
#include "live_rules/player_result.h"
#include "master/live/live_const.h"
#include "master/texts/system_text.h"
#include "multiplay/battle_live/battle_live_ui_scene.h"
#include "multiplay/battle_live/battle_live_utils.h"
#include "multiplay/battle_live/battle_stage.h"
#include "multiplay/battle_live/local_battle_room.h"
#include "platform/widgets/label.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_live {

namespace {

constexpr u16 CONDITION_VALUE = 500;
/// The automatic player's parameters do not count a fixed song.
constexpr bool IS_FIXED_MUSIC = false;
constexpr size_t UNIT_SIZE = 5;
/// The side of a battle started on its own, which has no room.
constexpr u64 DUMMY_RIVAL_USER_ID = 2000;

} // namespace

class BattleLiveScene : public LiveSceneBase {
    void OnCreated() override {
        // Read at once, so that a leave heard before the live has loaded knows whom it names; the data stay
        // in the door until the scene is gone. A scene started directly makes up its own once loading
        // begins, when the player's deck is there.
        m_data = BattleLiveDoor::SceneData().value_or(BattleLiveSceneData{});
        m_isRelayed = bool(m_data.m_battleUserData);
        if (m_data.m_myUserData)
            m_playerInfo = BattleLivePlayerInfo(m_data.m_myUserData->UserID(), m_data.m_hostUserId);
        WebSocketProtocol::recv_battle_room_leave_notify +=
            Weak(this, &BattleLiveScene::OnRecvBattleRoomLeaveNotify);
    }

    void OnRecvBattleRoomLeaveNotify(const WebSocket::RecvBattleRoomLeaveNotify& push) {
        LeaveRoom(push.user_id);
    }

    void OnAwake() override {
        if (m_waitingTextUI)
            m_waitingTextUI->SetText(ToText(SYSTEM_TEXT_ID::BATTLE_LIVE_WAIT_FOR_OTHER_PLAYER));
        if (m_waitingUI) m_waitingUI->SetActive(false);
    }

    LiveThreeDSceneData CreateSceneData() override {
        m_isWaitForOtherPlayer.mChanged = Weak(this, [this] {
            if (m_waitingUI) m_waitingUI->SetActive(m_isWaitForOtherPlayer.Value());
        });
        if (!m_data.m_myUserData) m_data = DummyData();
        m_liveControlType = m_data.m_liveControlType;
        m_isEnableAutoPlay = m_data.m_isEnableAutoPlay;
        m_liveSettingMst = LiveSettingTable::First();
        LiveConstIdExt::Load(LiveConstType::BATTLE, nullptr);
        m_music = MusicTable::FindAtMusicId(m_data.m_musicID);
        InstallClock(m_music);
        m_playerInfo = BattleLivePlayerInfo(m_data.m_myUserData->UserID(), m_data.m_hostUserId);
        const u64 myId = m_playerInfo.MyUserId();
        const auto unit = [](const LineUp& main, const LineUp& under) {
            const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(main, under, nullptr, CONDITION_VALUE);
            unit->Setup(LiveUtils::AplayBaseParamRate);
            return unit;
        };
        m_myUnitData = unit(m_data.m_mainCardList, m_data.m_underCardList);
        m_rivalUnitData = unit(BattleLiveUtils::GetRivalMainCardList(m_data.m_battleCardList),
                               BattleLiveUtils::GetRivalUnderCardList(m_data.m_battleCardList));
        // The screen makes the rules of the live over these sides, with the room's pattern of appeal windows.
        const LiveMatch::Sides sides = LiveMatch::CreateSides(LiveSetup{
            .Music = m_music,
            .Setting = m_liveSettingMst,
            .Seed = NewLiveSeed(),
            .IsFixedMusic = IS_FIXED_MUSIC,
            .IsHost = m_playerInfo.IsHost(),
            .IsInitialVoltageForced = false,
            .Mine = {.Unit = m_myUnitData,
                     .UserId = myId,
                     .UserName = m_data.m_myUserData->Name(),
                     .InitialAp = LiveConstIdExt::InitApValue(),
                     .MasterSkills = m_data.m_activeMasterSkillList},
            .Rival = {.Unit = m_rivalUnitData,
                      .UserId = m_isRelayed ? m_data.m_battleUserData->UserID() : DUMMY_RIVAL_USER_ID,
                      .UserName = m_isRelayed ? m_data.m_battleUserData->Name() : m_data.m_myUserData->Name(),
                      // The opponent plays without master skills and starts with no AP.
                      .IsCom = !m_isRelayed},
            // In a room both sides are its producers' at the centre; a battle started alone keeps its
            // computer's side.
            .MakePlayer = [this](bool isMine, const Ptr<RandomGenerator>& dice) -> Ptr<LivePlayerData> {
                if (isMine)
                    return BattleLiveUtils::CreatePlayerData(m_myUnitData, *m_data.m_myUserData, dice);
                if (!m_isRelayed) return nullptr;
                return BattleLiveUtils::CreatePlayerData(m_rivalUnitData, *m_data.m_battleUserData, dice);
            }});
        m_myPlayerData = sides.Mine;
        m_rivalPlayerData = sides.Rival;
        m_myVoltageData = m_myPlayerData->VoltageData();
        m_rivalVoltageData = m_rivalPlayerData->VoltageData();
        m_threeDSceneData = StageData(m_data);
        m_uiSceneData = BattleLiveUISceneData{m_data.m_musicID,
                                              m_data.m_appealTimingPatternId,
                                              m_myUnitData,
                                              m_rivalUnitData,
                                              m_myPlayerData,
                                              m_rivalPlayerData,
                                              MngLiveSettingData::DataOrDefault().IsUseEffect()};
        return *m_threeDSceneData;
    }

    void LoadUIScene(Action<> onCompleted) override {
        BattleLiveUIDoor::LoadAdditive(*m_uiSceneData, std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return BattleLiveUIDoor::Instance(); }

    /// Through a room, the screen's stamps and rates go to it.
    void OnConnectHooks() override {
        if (!m_isRelayed) return;
        BattleLiveUIScene::OnUpdateVoltageRate(Weak(this, [this] { SendBattleLiveUpdateVoltageRate({}); }));
        BattleLiveUIScene::OnReleasedStampButtonUI(
            [](const Ptr<StampMst>& stamp) { SendStamp(stamp->StampId(), {}); });
    }

    /// Nothing waits for the room's answer: the stamp shows at once, and the room tells both producers of it.
    static void SendStamp(u32 stampId, const Action<>& onEnded) {
        WebSocketProtocol::send_stamp_async(stampId);
        if (onEnded) onEnded();
    }

    /// Once the screen and the stage are ready: the player's way of playing.
    void OnSetup() override {
        BattleLiveUIScene::SetLiveControlType(m_liveControlType);
        m_myPlayerData->SetEnableAutoPlay(m_isEnableAutoPlay);
    }

    /// One after another: the cards of both sides (main, under, supporter), then the two centres' faces, then
    /// their break cut-ins.
    void LoadResouces(Action<> onLoaded) override {
        List<Ptr<ICardData>> cards;
        List<u32> centres;
        for (const Ptr<LivePlayerData>& side : {m_myPlayerData, m_rivalPlayerData}) {
            for (const auto& card : side->UnitInfo()->AllCardDataList()) cards.push_back(card->CardData());
            if (const auto& supporter = side->UnitInfo()->SupporterCard())
                cards.push_back(supporter->CardData());
            // A rival's room may leave her centre empty: there is no idol to load then.
            if (const optional<u32> idol = LiveIdolPictures::MainIdolOf(*side)) centres.push_back(*idol);
        }
        SingleTask task;
        task.Add("LoadResouces", Weak(this, [this, cards](Action<> next) { LoadCardImages(cards, next); }));
        for (const u32 idol : centres)
            task.Add("LiveIdolFaceUI.LoadAll",
                     [idol](Action<> next) { LiveIdolFaceUI::LoadAll(idol, next); });
        for (const u32 idol : centres)
            task.Add("VoltageBreakCutInUI.LoadAll",
                     [idol](Action<> next) { VoltageBreakCutInUI::LoadAll(idol, next); });
        task.Play("BattleLiveScene.LoadResouces", std::move(onLoaded));
    }

    /// Both clients start together: the room answers once everybody has loaded, or its patience has run out.
    /// A battle started on its own has no room to wait for.
    void SendLoadComplete(Action<> onStarted) override {
        if (m_isRelayed) return AwaitEveryone(std::move(onStarted));
        OpenLocalRoom();
        ContentLoaded();
        onStarted();
    }

    /// Without a room, one on this device relays both sides' moves: the player's, and the computer's, whom
    /// this scene plays as her own client would (`SeatComputer`).
    void OpenLocalRoom() {
        m_localRoom.OnRecvChangeTarget = Weak(this, &BattleLiveScene::OnRecvBattleLiveChangeTargetNotify);
        m_localRoom.OnRecvUseAppeal = Weak(this, &BattleLiveScene::OnRecvBattleLiveUseAppealNotify);
        RegisterPlayerSendEvent();
        SeatComputer();
    }

    /// The computer's own client: the screen's rules answer only the player's questions, so her counters,
    /// criticals and appeal windows are asked of the live's rules here, her timer makes her normal appeals,
    /// and her moves go to the local room.
    void SeatComputer() {
        LivePlayerData& rival = *m_rivalPlayerData;
        if (BattleLiveUIScene* screen = BattleLiveUIScene::Instance()) {
            const Ptr<LiveWideRules> rules = screen->Match();
            rival.IsCritical = Weak(
                rules.Get(), [rules = rules.Get()](PARAM_TYPE) { return rules->Stun.IsCritical(false); });
            rival.IsCounter = Weak(rules.Get(), [rules = rules.Get()](PARAM_TYPE type) {
                return rules->History.GetHistoryData(type, LiveTimeManager::MusicTime(), false);
            });
            rules->AppealTime.OnChanged += Weak(&rival, &LivePlayerData::SetIsAppealTime);
        }
        // Her timer starts again when the room relays her normal appeal; on a change of her target the rules
        // restart it already, and her panel shows the new target.
        rival.ExecuteNormalAppeal = Weak(&rival, &LivePlayerData::RequestNormalAppeal);
        const u64 rivalId = rival.UserId();
        rival.UseNormalAppeal = Weak(this, [this, rivalId](const NormalAppealResultData& result) {
            m_localRoom.SendUseAppeal(rivalId, POSITION_TYPE::CENTER,
                                      BattleLiveUtils::ToNormalAppealSendData(result));
        });
        rival.UseAppeal = Weak(this, [this, rivalId](const AppealResultData& result) {
            m_localRoom.SendUseAppeal(rivalId, result.PositionType(),
                                      BattleLiveUtils::ToLiveAppealSendData(result));
        });
        rival.OnSelectTarget =
            Weak(this, [this, rivalId](PARAM_TYPE target) { m_localRoom.SendChangeTarget(rivalId, target); });
    }

    FrameRules Rules() const override {
        // No pause dialog: the rival plays on, and a producer who sends the game away leaves the battle. The
        // screen's hooks are its appeals, its voltage rates and its stamps alone.
        return {.isPausable = false,
                .isPauseConnected = false,
                .isRetireConnected = false,
                .isLoadedByKind = true,
                .isStartedByRoom = true,
                .endOrder = EndOrder::NEXT_MENU_CALLER,
                .isLoadingStoppedOnDestroy = true};
    }

    /// The handshake: the live begins once both sides have loaded, or the room has given up on the other.
    /// While the room still waits for the rival, "Waiting for your opponent..." shows over the loading
    /// screen.
    void AwaitEveryone(Action<> onStarted) {
        using namespace WebSocketProtocol;
        // The link went down while the live loaded: nothing is sent, nothing plays yet, and the dialog's OK
        // leaves the battle.
        if (BattleLiveUtils::IsDisconnectWebSocket()) {
            OpenDisconnectDialog(false);
            return ContentLoaded();
        }
        m_onStarted = std::move(onStarted);
        // From here on, a producer who sends the game away leaves the battle, until the end has begun.
        m_onApplicationPause = Weak(this, [this](bool) { LeaveOnPause(); });
        RegisterWebSocketEvent();
        m_isAwaitingLoadReply = true;
        SendBattleLiveloadComplete(Weak(this, [this] {
            m_isAwaitingLoadReply = false;
            ContentLoaded();
        }));
    }

    /// Once the room has answered, the waiting text shows unless the live has begun; then `onEnded`.
    void SendBattleLiveloadComplete(Action<> onEnded) {
        WebSocketProtocol::send_battle_live_load_complete_async(Weak(this, [this, onEnded](const auto&) {
            m_isWaitForOtherPlayer.SetValue(!m_isStartLive.Value());
            if (onEnded) onEnded();
        }));
    }

    /// What the room says of the live, from the handshake until the scene is gone; a lost link stops the live
    /// meanwhile, also while the result is awaited.
    void RegisterWebSocketEvent() {
        using namespace WebSocketProtocol;
        m_RegisterWebSocketEvent = true;
        mOnDisconnect = Weak(this, &BattleLiveScene::OnDisconnect);
        recv_stamp_notify += Weak(this, &BattleLiveScene::OnRecvStampNotify);
        recv_battle_live_load_complete_notify +=
            Weak(this, &BattleLiveScene::OnRecvBattleLiveLoadCompleteNotify);
        recv_battle_live_end_notify += Weak(this, &BattleLiveScene::OnRecvBattleLiveEndNotify);
        RegisterMoveEvents();
    }

    /// On the balloon of the producer who sent it, while the screen is there.
    void OnRecvStampNotify(const WebSocket::RecvStampNotify& push) {
        if (BattleLiveUIScene::IsValid()) BattleLiveUIScene::PlayStamp(push.user_id, push.stamp_id);
    }

    /// The room ends the live once both sides have reported, or it has stopped waiting for one.
    void OnRecvBattleLiveEndNotify(const WebSocket::RecvBattleLiveEndNotify&) { EndLive(true); }

    void DestroyWebSocketEvent() {
        using namespace WebSocketProtocol;
        mOnDisconnect = {};
        recv_stamp_notify.Remove(this);
        recv_battle_live_load_complete_notify.Remove(this);
        recv_battle_live_end_notify.Remove(this);
        recv_battle_live_change_target_notify.Remove(this);
        recv_battle_live_use_appeal_notify.Remove(this);
    }

    /// Each word of the room checks who is still in the battle; the opening runs after the first alone.
    void OnRecvBattleLiveLoadCompleteNotify(const WebSocket::RecvBattleLiveLoadCompleteNotify& push) {
        m_isWaitForOtherPlayer.SetValue(false);
        m_isStartLive.SetValue(true);
        RegisterPlayerSendEvent();
        // A side that did not load in time has been left out of the live.
        for (const u64 userId : {m_myPlayerData->UserId(), m_rivalPlayerData->UserId()})
            if (!Contains(push.user_id_list, userId)) LeaveRoom(userId);
        if (const Action<> onStarted = std::exchange(m_onStarted, {})) onStarted();
    }

    /// Every move, the player's own too, takes effect on the screen as the room relays it.
    void RegisterMoveEvents() {
        using namespace WebSocketProtocol;
        recv_battle_live_change_target_notify +=
            Weak(this, &BattleLiveScene::OnRecvBattleLiveChangeTargetNotify);
        recv_battle_live_use_appeal_notify += Weak(this, &BattleLiveScene::OnRecvBattleLiveUseAppealNotify);
    }

    void OnRecvBattleLiveChangeTargetNotify(const WebSocket::RecvBattleLiveChangeTargetNotify& push) {
        if (m_playerInfo.IsMyUserId(push.user_id))
            return BattleLiveUIScene::OnRecvMyChangeTarget(push.target);
        BattleLiveUIScene::OnRecvRivalChangeTarget(push.target);
    }

    /// Appeal id 0 is a normal appeal.
    void OnRecvBattleLiveUseAppealNotify(const WebSocket::RecvBattleLiveUseAppealNotify& push) {
        const LiveAppealDataP& move = *push.live_appeal_data;
        const bool isMine = m_playerInfo.IsMyUserId(push.user_id);
        if (move.live_appeal_id == 0)
            return isMine ? BattleLiveUIScene::OnRecvMyUseNormalAppeal(move)
                          : BattleLiveUIScene::OnRecvRivalUseNormalAppeal(move);
        if (isMine) return BattleLiveUIScene::OnRecvMyUseAppeal(push.position_type, move);
        BattleLiveUIScene::OnRecvRivalUseAppeal(push.position_type, move);
    }

    /// The live has started: the player's moves go to the room, and take effect as it relays them back.
    /// Connected again, the hooks stay single: every move goes out once.
    void RegisterPlayerSendEvent() {
        LivePlayerData& mine = *m_myPlayerData;
        mine.UseNormalAppeal = Weak(this, &BattleLiveScene::SendBattleLiveUseNormalAppeal);
        mine.UseAppeal = Weak(this, &BattleLiveScene::SendBattleLiveUseAppeal);
        mine.OnSelectTarget = Weak(this, &BattleLiveScene::SendBattleLiveChangeTarget);
    }

    void SendBattleLiveChangeTarget(PARAM_TYPE target) {
        if (!m_isRelayed) return m_localRoom.SendChangeTarget(m_playerInfo.MyUserId(), target);
        WebSocketProtocol::send_battle_live_change_target_async(target);
    }

    void SendBattleLiveUseAppeal(const AppealResultData& result) {
        SendUseAppeal(result.PositionType(), BattleLiveUtils::ToLiveAppealSendData(result));
    }

    /// A normal appeal goes as the centre's.
    void SendBattleLiveUseNormalAppeal(const NormalAppealResultData& result) {
        SendUseAppeal(POSITION_TYPE::CENTER, BattleLiveUtils::ToNormalAppealSendData(result));
    }

    void SendUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        if (!m_isRelayed) return m_localRoom.SendUseAppeal(m_playerInfo.MyUserId(), position, move);
        WebSocketProtocol::send_battle_live_use_appeal_async(position, move);
    }

    /// The room sends no word of the rates on: the reply only calls `onEnded`.
    void SendBattleLiveUpdateVoltageRate(Action<> onEnded) {
        const VoltageData& voltage = *m_myVoltageData;
        WebSocketProtocol::send_battle_live_update_voltage_rate_async({static_cast<u32>(voltage.VocalRate()),
                                                                       static_cast<u32>(voltage.DanceRate()),
                                                                       static_cast<u32>(voltage.StyleRate())},
                                                                      [onEnded](const auto&) {
                                                                          if (onEnded) onEnded();
                                                                      });
    }

    /// The link may also go down without a word to the listener, as when the error dialog closes it.
    void DoUpdate() override {
        if (m_RegisterWebSocketEvent && BattleLiveUtils::IsDisconnectWebSocket()) OnDisconnect();
        if (!m_isRelayed) m_localRoom.Relay();
    }

    /// The link is lost: the live stands still behind the dialog. While the live still loads, or waits for
    /// the rival, the dialog comes in front of the loading screen and the waiting text.
    void OnDisconnect() {
        if (std::exchange(m_isError, true)) return;
        // A link lost while the room's answer is awaited leaves that answer unsent: the scene has loaded all
        // the same, and the live stops once it has settled in, since a loaded scene settles in game time and
        // takes no taps, the dialog's either, before it has.
        if (std::exchange(m_isAwaitingLoadReply, false)) {
            ContentLoaded();
            return CallWaitForCondition(SceneBase::IsLoadedAll,
                                        Weak(this, &BattleLiveScene::StopLiveForDialog));
        }
        StopLiveForDialog();
    }

    void StopLiveForDialog() {
        PauseLive(true);
        OpenDisconnectDialog(true);
    }

    /// Its OK ends the live without a result, where it has not ended yet, and leads to the produce top.
    void OpenDisconnectDialog(bool isStopLive) {
        const Action<Action<>> onOk =
            Weak(this, [this](Action<> toProduceTop) { EndLive(false, toProduceTop); });
        isStopLive ? BattleLiveUtils::OpenDisconnectDialogWithStopLive(onOk)
                   : BattleLiveUtils::OpenDisconnectDialog(onOk);
    }

    /// Sent away, or back, the game leaves the battle as a lost link does; the first notice alone counts.
    void LeaveOnPause() {
        m_onApplicationPause = {};
        WebSocketProtocol::mOnDisconnect = {};
        WebSocketProtocol::Disconnect();
        OnDisconnect();
    }

    /// The stage's last camera has ended: the room hears the producer's own side, and ends the live once it
    /// has heard both, also when it has ended it already. A battle started on its own ends at once.
    void OnPerformed(Action<> next) override {
        if (!m_isRelayed) return EndLive(true, std::move(next));
        SendBattleLiveEnd(std::move(next));
    }

    void SendBattleLiveEnd(Action<> next) {
        const PlayerResultData report = ToPlayerResultData(
            Result(), ToList(Concat(m_data.m_mainCardList, m_data.m_underCardList)), CONDITION_VALUE);
        WebSocketProtocol::send_battle_live_end(report.ToJson(), [next](const auto&) { next(); });
    }

    /// Anyone but the player: the rival's seat plays on without her moves, and the result screen marks her as
    /// gone. Each word of it shows its own info bar.
    void LeaveRoom(u64 userId) {
        if (!m_isRelayed || m_playerInfo.IsMyUserId(userId)) return;
        m_isRivalLeft = true;
        InfoBarUI::Open(SYSTEM_TEXT_ID::BATTLE_LIVE_LEAVE_NOTIFY, m_data.m_battleUserData->Name());
    }

    bool IsAutoTest() const override { return false; }

    /// The end chain has covered the screen. Without a result the link to the room is closed, and the caller
    /// moves on. With one, a link that is lost, or was lost already, leaves the request unanswered, and the
    /// disconnect dialog leads on.
    void OnEnded(bool isFinish, Action<>) override {
        if (!m_isRelayed) return BattleLiveResultDoor::Load(ResultData(OldRecord()));
        if (!isFinish) return WebSocketProtocol::Disconnect();
        SendBattleLiveResult(m_myPlayerData->ScoreData(),
                             Weak(this, [this](const BattleLiveResultInfo& info) {
                                 BattleLiveResultDoor::Load(ResultData(info));
                             }));
    }

    /// Asks the room for the outcome, which it pushes with the new battle record before its reply. The old
    /// medals, rank and points are taken first, since the pushes change them. The room reckons the outcome
    /// from both reports: `score` is not sent.
    void SendBattleLiveResult(const Ptr<ILiveScoreData>& /*score*/, Action<BattleLiveResultInfo> onEnded) {
        using namespace WebSocketProtocol;
        const auto info = New<BattleLiveResultInfo>(OldRecord());
        recv_battle_live_result_info_r_once += Weak(
            this, [info](const WebSocket::RecvBattleLiveResultInfoR& push) { info->m_resultInfo = push; });
        recv_player_update_multi_battle_info_r +=
            Weak(this, [info](const WebSocket::RecvPlayerUpdateMultiBattleInfoR& push) {
                info->m_multiBattleInfo = push;
            });
        send_battle_live_result(Weak(this, [this, info, onEnded](const auto&) {
            recv_player_update_multi_battle_info_r.Remove(this);
            onEnded(*info);
        }));
    }

    /// Nothing gained yet, from the medals, rank and points as they stand.
    static BattleLiveResultInfo OldRecord() {
        return {.m_oldBattleMedal = MngCurrencyData::BattleMedal(),
                .m_oldMultiBattleRank = MngPlayerData::MultiBattleData()->Rank(),
                .m_oldMultiBattlePoint = MngPlayerData::MultiBattleData()->Point()};
    }

    /// The scores, rates and counts of both sides as they stand.
    LiveResultData Result() const { return LiveMatch::ResultOf(*m_myPlayerData, *m_rivalPlayerData); }

    BattleLiveResultSceneData ResultData(const BattleLiveResultInfo& info) const {
        const LiveResultData result = Result();
        return {.m_data = info,
                .m_myScoreData = result.m_myScoreData,
                .m_rivalScoreData = result.m_rivalScoreData,
                .m_myVoltageData = result.m_myVoltageData,
                .m_rivalVoltageData = result.m_rivalVoltageData,
                .m_musicID = m_data.m_musicID,
                .m_stageID = m_data.m_stageID,
                .m_myUserData = m_data.m_myUserData,
                .m_battleUserData = m_data.m_battleUserData,
                .m_isRivalLeft = m_isRivalLeft,
                .m_hostUserId = m_data.m_hostUserId,
                .m_battleCardData = ElementAtOrDefault(m_data.m_battleCardList, 0)};
    }

    void OnUnsubscribeFirst() override { WebSocketProtocol::recv_battle_room_leave_notify.Remove(this); }

    /// Before the frame lets go of the call chart and the live's clock.
    void OnUnsubscribe() override {
        using namespace WebSocketProtocol;
        DestroyWebSocketEvent();
        recv_player_update_multi_battle_info_r.Remove(this);
        LiveConstIdExt::Clear();
    }

    void OnClearSceneData() override { BattleLiveDoor::door.Release(); }

    void OnRelease() override {
        m_isWaitForOtherPlayer.Dispose();
        m_isStartLive.Dispose();
        for (const Ptr<VoltageData>& voltage : {m_myVoltageData, m_rivalVoltageData})
            if (voltage) voltage->Dispose();
        for (const Ptr<LivePlayerData>& side : {m_myPlayerData, m_rivalPlayerData})
            if (side) side->Dispose();
    }

    /// For a scene that is started directly: the main deck against a copy of itself, played by the computer
    /// under the player's own record.
    static BattleLiveSceneData DummyData() {
        const MainDeckData& deck = *MngDeckData::MainDeckData();
        PtrList<CardData> rival = deck.CardList();
        rival.resize(UNIT_SIZE);
        for (const Ptr<CardData>& card : deck.UnderCardList()) rival.push_back(card);
        const BattleLiveSceneData none;
        return BattleLiveSceneData(none.m_musicID, none.m_stageID, none.m_appealTimingPatternId,
                                   BattleUserData::CreateMyData(), BattleUserData::CreateMyData(),
                                   none.m_hostUserId, deck.CardList(), deck.UnderCardList(), rival,
                                   none.m_liveControlType, none.m_isEnableAutoPlay, {});
    }

    BattleLiveSceneData m_data;
    BattleLivePlayerInfo m_playerInfo;
    bool m_isRelayed = false;
    /// Relays the moves of a battle started on its own.
    LocalBattleRoom m_localRoom;
    bool m_isRivalLeft = false;
    /// Shows the waiting text; set once the room has heard that this side has loaded.
    SelectableBool m_isWaitForOtherPlayer;
    /// The room has started the live.
    SelectableBool m_isStartLive;
    bool m_isError = false;
    /// The word that this side has loaded is sent, and the room has not answered it yet.
    bool m_isAwaitingLoadReply = false;
    /// The rest of the start, until the room starts the live.
    Action<> m_onStarted;
    /// From the handshake on: a lost link stops the live.
    bool m_RegisterWebSocketEvent = false;
    Ref<SceneObject> m_waitingUI;
    Ref<Label> m_waitingTextUI;
    KELM_FIELDS(m_waitingUI, m_waitingTextUI)
    Ptr<MusicMst> m_music;
    /// The first row of the live settings.
    Ptr<LiveSettingMst> m_liveSettingMst;
    /// Taken from the scene data as the live is set up.
    LiveControlType m_liveControlType = LiveControlType::MANUAL;
    bool m_isEnableAutoPlay = false;
    /// Made with the sides; the stage and the screen are loaded with them later.
    optional<LiveThreeDSceneData> m_threeDSceneData;
    optional<BattleLiveUISceneData> m_uiSceneData;
    /// Made with the scene data; the screen and the stage share them.
    Ptr<LiveUnitData> m_myUnitData, m_rivalUnitData;
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
};
KELM_COMPONENT(BattleLiveScene)

} // namespace kelm::battle_live

namespace kelm {

KELM_SCENE_STATE(
    BattleLiveScene, .clear = [] {
        BattleLiveDoor::door.Clear();
        LiveSceneBase::Clear();
        BattleLiveUIDoor::door.Clear();
    });

} // namespace kelm
