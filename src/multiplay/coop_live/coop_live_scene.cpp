#include "doors/coop_live_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/selectable.h"
#include "core/task.h"
#include "doors/coop_live_result_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_utils.h"
#include "live_rules/player_result.h"
#include "master/live/coop_live.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "master/texts/system_text.h"
#include "multiplay/coop_live/coop_live_result_exchange.h"
#include "multiplay/coop_live/coop_live_stage.h"
#include "multiplay/coop_live/coop_live_ui_scene.h"
#include "multiplay/coop_live/coop_live_utils.h"
#include "platform/widgets/label.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/cards/card_growth.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/quest_result_data.h"
#include "userdata/quests/rival_data.h"
#include "userdata/rooms/coop_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_live {
namespace {

using namespace WebSocketProtocol;
using CoopLiveUtils::IsDisconnectWebSocket;
using WebSocket::RecvCoopLiveChangeHostNotify;
using WebSocket::RecvCoopLiveChangeTargetNotify;
using WebSocket::RecvCoopLiveLoadCompleteNotify;
using WebSocket::RecvCoopLiveRivalChangeTargetNotify;
using WebSocket::RecvCoopLiveRivalUseAppealNotify;
using WebSocket::RecvCoopLiveUseAppealNotify;

constexpr u32 CONDITION_VALUE = 500;
/// Every player of a co-op live plays the room's song, which no one chose.
constexpr bool IS_FIXED_MUSIC = true;

/// The host alone, with the computer on the other four seats: what the scene plays when it is started
/// directly.
CoopLiveSceneData StandByData() {
    const Ptr<CoopRoomUserData> host = CoopRoomUserData::CreateMyUserData(POSITION_TYPE::CENTER);
    PositionDictionary<LiveUserData> users;
    PositionDictionary<Ptr<CardData>> mainCards;
    PositionDictionary<PtrList<CardData>> underCards;
    int number = 0;
    for (const POSITION_TYPE position : CoopLiveMatch::POSITIONS) {
        const bool isCom = position != POSITION_TYPE::CENTER;
        const auto member = isCom ? New<CoopRoomUserData>(*host, position) : host;
        users.Add(position, LiveUserData(member, isCom, isCom ? ++number : -1));
        mainCards.Add(position, member->MainCard());
        underCards.Add(position, member->UnderCardList());
    }
    return {CoopLiveTable::First(),
            1,
            POSITION_TYPE::CENTER,
            std::move(users),
            std::move(mainCards),
            std::move(underCards),
            LiveControlType::SEMI_AUTO,
            false,
            {}};
}

} // namespace

/// The live of a co-op room. Every client plays all five seats and the rival; what each decides goes to the
/// room, and every move takes effect when the room relays it. Started directly while offline, it has no room:
/// the host alone starts it and ends it herself, and no move is relayed.
class CoopLiveScene : public LiveSceneBase {
    LiveThreeDSceneData CreateSceneData() override {
        m_isWaitForOtherPlayer.mChanged = Weak(this, [this] {
            if (m_waitingUI) m_waitingUI->SetActive(m_isWaitForOtherPlayer.Value());
        });
        // The door keeps the record until the scene is destroyed.
        const optional<CoopLiveSceneData>& handed = CoopLiveDoor::door.Pending();
        m_isDirectStart = !handed;
        m_data = handed ? *handed : StandByData();
        // A record without its live row plays the table's first.
        if (!m_data.m_liveMst) m_data.m_liveMst = CoopLiveTable::First();
        m_liveMst = m_data.m_liveMst;
        const CoopLiveMst& live = OrEmpty(m_liveMst);
        m_musicId = live.MusicId();
        m_stageId = live.StageId();
        m_liveSettingId = live.LiveSettingId();
        m_rivalUnitId = live.RivalUnitId();
        m_appealTimingPatternId = m_data.m_appealTimingPattrenId;
        m_myPostionType = m_data.m_myPostionType;
        m_liveControlType = m_data.m_liveControlType;
        m_isEnableAutoPlay = m_data.m_isEnableAutoPlay;
        m_liveSettingMst = LiveSettingTable::FindOrFirst(&LiveSettingMst::SettingId, m_liveSettingId);
        // Only a produce live lets its setting row replace live constants.
        LiveConstIdExt::Load(LiveConstType::COOP);
        m_music = MusicTable::FindOrFirst(&MusicMst::MusicId, m_musicId);
        InstallClock(m_music);
        // My room member, when the room lists my seat.
        if (const LiveUserData* me = m_data.m_userList.Find(m_myPostionType)) m_myUserData = *me;

        CoopLiveSetup setup{.Music = m_music,
                            .Setting = m_liveSettingMst,
                            .Seed = NewLiveSeed(),
                            .IsFixedMusic = IS_FIXED_MUSIC,
                            .AppealTimingPatternId = m_appealTimingPatternId,
                            .MyPosition = m_myPostionType,
                            .Rival = RivalSide(m_rivalUnitId),
                            .MasterSkills = m_data.m_activeMasterSkillList,
                            .InitialAp = LiveConstIdExt::InitApValue()};
        setup.Unit = UnitOf();
        setup.CreateSeats = [unit = setup.Unit, users = m_data.m_userList](const Ptr<RandomGenerator>& dice) {
            return CoopLiveUtils::CreatePlayerDataList(*unit, users, dice);
        };
        m_match = New<CoopLiveMatch>(setup);
        return StageData(m_data);
    }

    /// The main cards at their positions, and every seat's under cards.
    Ptr<UnitInfo> UnitOf() const {
        const auto mains = CoopLiveUtils::CreateMainCardData(m_data.m_mainCardDict, m_myPostionType);
        const auto unit =
            New<UnitInfo>(UnitInfo::Cards(mains.begin(), mains.end()),
                          CoopLiveUtils::CreateUnderCardData(m_data.m_underCardDict, m_myPostionType),
                          nullptr, CONDITION_VALUE);
        unit->Setup(LiveUtils::AplayBaseParamRate);
        return unit;
    }

    static LiveSideSetup RivalSide(u32 rivalUnitId) {
        Ptr<RivalUnitMst> row = RivalUnitTable::FindAtRivalUnitId(rivalUnitId);
        const RivalUnitData rival(row ? row : RivalUnitTable::First());
        const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(rival.CharaList(), rival.UnderCharaList(),
                                                                   nullptr, CONDITION_VALUE);
        unit->Setup(LiveUtils::AplayBaseParamRate);
        return {.Unit = unit, .UserName = "相手", .IsCom = true};
    }

    void LoadUIScene(Action<> onCompleted) override {
        CoopLiveUISceneData data(m_music->MusicId(), m_appealTimingPatternId, m_myPostionType,
                                 m_match->Unit(), m_match->Rival()->UnitInfo(),
                                 CoopLiveUtils::PlayerDataListToDictionary(m_match->Seats()),
                                 m_match->Rival(), m_match->UnitDamageList(), m_match->UnitScoreList(),
                                 MngLiveSettingData::DataOrDefault().IsUseEffect());
        data.m_match = m_match;
        CoopLiveUI::LoadAdditive(std::move(data), std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return CoopLiveUIDoor::Instance(); }

    /// The host tells the room the rates that moved; a picked stamp goes to the room.
    void OnConnectHooks() override {
        CoopLiveUI::OnUpdateVoltageRate(Weak(this, [this] { m_match->SendVoltageRate(); }));
        CoopLiveUI::OnUpdateRivalVoltageRate(Weak(this, [this] { m_match->SendRivalVoltageRate(); }));
        CoopLiveUI::OnReleasedStampButtonUI([](const Ptr<StampMst>& stamp) { SendStamp(stamp->StampId()); });
    }

    /// Once the screen and the stage are ready: the player's way of playing.
    void OnSetup() override {
        CoopLiveUI::SetLiveControlType(m_liveControlType);
        m_match->Mine()->SetEnableAutoPlay(m_isEnableAutoPlay);
    }

    FrameRules Rules() const override {
        // No pause dialog: the live goes on for the others, and a member who sends the game away leaves it.
        // Nor is there a retire or a skip.
        return {.isPausable = false,
                .isPauseConnected = false,
                .isRetireConnected = false,
                .hasSendStep = false,
                .isLoadedByKind = true,
                .isStartedByRoom = true,
                .isSongWithheldOnceEnded = true,
                .endOrder = EndOrder::NEXT_MENU_CALLER,
                .isLoadingStoppedOnDestroy = true};
    }

    void OnCreated() override {
        // A member may leave while this client still loads: her seat is the computer's once the seats exist.
        recv_room_leave_notify += Weak(this, &CoopLiveScene::OnRecvRoomLeaveNotify);
    }

    void OnAwake() override {
        if (m_waitingTextUI)
            m_waitingTextUI->SetText(ToText(SYSTEM_TEXT_ID::COOP_LIVE_WAIT_FOR_OTHER_PLAYER));
        if (m_waitingUI) m_waitingUI->SetActive(false);
    }

    /// From the handshake on, the room's notifies reach the live, and a lost link ends it.
    void RegisterWebSocketEvent() {
        m_RegisterWebSocketEvent = true;
        mOnDisconnect = Weak(this, &CoopLiveScene::OnDisconnect);
        recv_stamp_notify += Weak(this, &CoopLiveScene::OnRecvStampNotify);
        recv_coop_live_load_complete_notify += Weak(this, &CoopLiveScene::OnRecvCoopLiveLoadCompleteNotify);
        recv_coop_live_end_notify += Weak(this, &CoopLiveScene::OnRecvCoopLiveEndNotify);
        recv_coop_live_change_target_notify += Weak(this, &CoopLiveScene::OnRecvCoopLiveChangeTargetNotify);
        recv_coop_live_use_appeal_notify += Weak(this, &CoopLiveScene::OnRecvCoopLiveUseAppealNotify);
        recv_coop_live_change_host_notify += Weak(this, &CoopLiveScene::OnRecvCoopLiveChangeHostNotify);
        recv_coop_live_rival_change_target_notify +=
            Weak(this, &CoopLiveScene::OnRecvCoopLiveRivalChangeTargetNotify);
        recv_coop_live_rival_use_appeal_notify +=
            Weak(this, &CoopLiveScene::OnRecvCoopLiveRivalUseAppealNotify);
    }

    /// The link may also go down without a word to the listener, as when the error dialog closes it.
    void DoUpdate() override {
        if (m_RegisterWebSocketEvent && IsDisconnectWebSocket()) OnDisconnect();
    }

    /// The room-leave notify is heard from the scene's creation, and let go of with the error event.
    void DestroyWebSocketEvent() {
        mOnDisconnect = {};
        for (auto* event : std::initializer_list<detail::Subscribers*>{
                 &recv_stamp_notify, &recv_coop_live_change_target_notify, &recv_coop_live_use_appeal_notify,
                 &recv_coop_live_rival_change_target_notify, &recv_coop_live_rival_use_appeal_notify,
                 &recv_coop_live_change_host_notify, &recv_coop_live_end_notify,
                 &recv_coop_live_load_complete_notify})
            event->Remove(this);
    }

    void OnRecvRoomLeaveNotify(const WebSocket::RecvRoomLeaveNotify& push) { LeaveRoom(push.user_id); }
    void OnRecvStampNotify(const WebSocket::RecvStampNotify& push) {
        CoopLiveUI::PlayStamp(push.user_id, push.stamp_id);
    }
    void OnRecvCoopLiveChangeTargetNotify(const RecvCoopLiveChangeTargetNotify& push) {
        ApplyTarget(push.position_type, push.target);
    }
    void OnRecvCoopLiveUseAppealNotify(const RecvCoopLiveUseAppealNotify& push) {
        ApplyAppeal(push.position_type, *push.live_appeal_data);
    }
    void OnRecvCoopLiveRivalChangeTargetNotify(const RecvCoopLiveRivalChangeTargetNotify& push) {
        CoopLiveUI::OnRecvRivalChangeTarget(push.target);
    }
    void OnRecvCoopLiveRivalUseAppealNotify(const RecvCoopLiveRivalUseAppealNotify& push) {
        ApplyRivalAppeal(push.position_type, *push.live_appeal_data);
    }
    void OnRecvCoopLiveChangeHostNotify(const RecvCoopLiveChangeHostNotify& push) {
        ChangeHost(push.user_id);
    }
    /// Every member has reported, or the room has stopped waiting: the live ends, also where the song still
    /// plays.
    void OnRecvCoopLiveEndNotify(const WebSocket::RecvCoopLiveEndNotify&) { EndLive(true); }

    void ApplyAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        if (move.live_appeal_id == 0)
            CoopLiveUI::OnRecvMyUseNormalAppeal(position, move);
        else
            CoopLiveUI::OnRecvMyUseAppeal(position, move);
        CoopLiveUI::OnRecvUnitMembetNotify(position);
    }

    void ApplyTarget(POSITION_TYPE position, PARAM_TYPE target) {
        CoopLiveUI::OnRecvMyChangeTarget(position, target);
        CoopLiveUI::OnRecvUnitMembetNotify(position);
    }

    void ApplyRivalAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        if (move.live_appeal_id == 0) return CoopLiveUI::OnRecvRivalUseNormalAppeal(move);
        CoopLiveUI::OnRecvRivalUseAppeal(position, move);
    }

    void LeaveRoom(u64 userId) {
        if (!m_match) return;
        m_match->Leave(
            userId,
            // A screen still loading draws every line once it has.
            [](const LivePlayerData& seat) {
                if (CoopLiveUI::IsLoaded()) CoopLiveUI::OnRecvUnitMembetNotify(seat.MainPosition());
            },
            [](const LivePlayerData& seat) {
                InfoBarUI::Open(SYSTEM_TEXT_ID::COOP_LIVE_LEAVE_NOTIFY, seat.UserName());
            });
    }

    void ChangeHost(u64 userId) {
        if (const Ptr<LivePlayerData> seat = m_match->ChangeHost(userId))
            InfoBarUI::Open(SYSTEM_TEXT_ID::COOP_LIVE_CHANGE_HOST_NOTIFY, seat->UserName());
    }

    /// The pictures of every card of both units (all five positions of mine, not only my seat's), one after
    /// another, then the faces of my main idol and the rival's, then their break cut-ins.
    void LoadResouces(Action<> onLoaded) override {
        List<Ptr<ICardData>> cards;
        for (const Ptr<kelm::UnitInfo>& unit : {m_match->Unit(), m_match->Rival()->UnitInfo()}) {
            for (const auto& card : unit->AllCardDataList())
                if (card) cards.push_back(card->CardData());
            if (const auto& supporter = unit->SupporterCard()) cards.push_back(supporter->CardData());
        }
        List<u32> idols;
        for (const Ptr<LivePlayerData>& side : {m_match->Mine(), m_match->Rival()})
            if (const optional<u32> idol = LiveIdolPictures::MainIdolOf(*side)) idols.push_back(*idol);
        SingleTask task;
        task.Add("LoadResouces", Weak(this, [this, cards](Action<> next) { LoadCardImages(cards, next); }));
        for (const u32 idol : idols)
            task.Add("LiveIdolFaceUI.LoadAll",
                     [idol](Action<> next) { LiveIdolFaceUI::LoadAll(idol, std::move(next)); });
        for (const u32 idol : idols)
            task.Add("VoltageBreakCutInUI.LoadAll",
                     [idol](Action<> next) { VoltageBreakCutInUI::LoadAll(idol, std::move(next)); });
        task.Play("CoopLiveScene.LoadResouces", std::move(onLoaded));
    }

    /// The live begins once every member has loaded, or the room has given up on those who have not.
    void SendLoadComplete(Action<> onStarted) override { SendCoopLiveloadComplete(std::move(onStarted)); }

    /// `onStarted` runs when the room starts the live.
    void SendCoopLiveloadComplete(Action<> onStarted) {
        // The link went down while the live loaded: nothing is sent, and the live ends without a result.
        if (IsDisconnectWebSocket()) {
            CoopLiveUtils::OpenDisconnectDialog(Weak(this, &CoopLiveScene::EndWithoutResult));
            return ContentLoaded();
        }
        m_onStarted = std::move(onStarted);
        // From here on, a producer who sends the game away leaves the live.
        m_onApplicationPause = Weak(this, &CoopLiveScene::OnPauseDuringLive);
        RegisterWebSocketEvent();
        // The scene has loaded once the room answers; whatever the reply says, the member waits for the
        // others until the room starts the live, unless it has already.
        m_isAwaitingLoadReply = true;
        send_coop_live_load_complete_async(Weak(this, [this] {
            m_isWaitForOtherPlayer.SetValue(!m_isStartLive.Value());
            if (std::exchange(m_isAwaitingLoadReply, false)) ContentLoaded();
            if (IsAlone()) FrameWaitUtils::CallWaitForEndOfFrame(Weak(this, &CoopLiveScene::StartAlone));
        }));
    }

    /// Started directly while offline: no room answers, and the host is the only member.
    bool IsAlone() const { return m_isDirectStart && IsOffline(); }

    void StartAlone() {
        RecvCoopLiveLoadCompleteNotify push;
        push.host_user_id = MngPlayerData::UserId();
        push.user_id_list = {push.host_user_id};
        OnRecvCoopLiveLoadCompleteNotify(push);
    }

    /// Every member has loaded, or the room has stopped waiting for those who have not.
    void OnRecvCoopLiveLoadCompleteNotify(const RecvCoopLiveLoadCompleteNotify& push) {
        m_isWaitForOtherPlayer.SetValue(false);
        m_isStartLive.SetValue(true);
        RegisterPlayerSendEvent();
        // Who has not loaded in time is the computer's from the start.
        for (const auto& seat : m_match->Seats())
            if (seat->IsUser() && !Contains(push.user_id_list, seat->UserId())) LeaveRoom(seat->UserId());
        ChangeHost(push.host_user_id);
        // The live begins once, however often the room says so.
        if (const Action<> onStarted = std::exchange(m_onStarted, {})) onStarted();
    }

    /// The first pause or return, until the live ends: the producer leaves the live.
    void OnPauseDuringLive(bool) {
        m_onApplicationPause = {};
        mOnDisconnect = {};
        Disconnect();
        OnDisconnect();
    }

    /// From the start on, what this client decides goes to the room.
    void RegisterPlayerSendEvent() { m_match->BindSends(ToRoom()); }

    static CoopLiveSends ToRoom() {
        return {.Appeal = &SendCoopLiveUseAppeal,
                .NormalAppeal = &SendCoopLiveUseNormalAppeal,
                .Target = &SendCoopLiveChangeTarget,
                .CpuAppeal = &SendCoopLiveCpuUseAppeal,
                .CpuNormalAppeal = &SendCoopLiveCpuUseNormalAppeal,
                .CpuTarget = &SendCoopLiveCpuChangeTarget,
                .RivalAppeal = &SendCoopLiveRivalUseAppeal,
                .RivalNormalAppeal = &SendCoopLiveRivalUseNormalAppeal,
                .RivalTarget = &SendCoopLiveRivalChangeTarget,
                .VoltageRate = &SendCoopLiveUpdateVoltageRate,
                .RivalVoltageRate = &SendCoopLiveRivalUpdateVoltageRate};
    }

    // What this client tells the room, none of it blocking. A normal appeal goes as an appeal of id 0.
    static void SendCoopLiveChangeTarget(PARAM_TYPE target) { send_coop_live_change_target_async(target); }
    static void SendCoopLiveUseAppeal(const AppealResultData& result) {
        send_coop_live_use_appeal_async(CoopLiveUtils::ToLiveAppealSendData(result));
    }
    static void SendCoopLiveUseNormalAppeal(const NormalAppealResultData& result) {
        send_coop_live_use_appeal_async(CoopLiveUtils::ToNormalAppealSendData(result));
    }
    static void SendCoopLiveCpuChangeTarget(POSITION_TYPE position, PARAM_TYPE target) {
        send_coop_live_cpu_change_target_async(position, target);
    }
    static void SendCoopLiveCpuUseAppeal(POSITION_TYPE position, const AppealResultData& result) {
        send_coop_live_cpu_use_appeal_async(position, CoopLiveUtils::ToLiveAppealSendData(result));
    }
    static void SendCoopLiveCpuUseNormalAppeal(POSITION_TYPE position, const NormalAppealResultData& result) {
        send_coop_live_cpu_use_appeal_async(position, CoopLiveUtils::ToNormalAppealSendData(result));
    }
    static void SendCoopLiveRivalChangeTarget(PARAM_TYPE target) {
        send_coop_live_rival_change_target_async(target);
    }
    /// From the rival card that made it.
    static void SendCoopLiveRivalUseAppeal(const AppealResultData& result) {
        send_coop_live_rival_use_appeal_async(result.PositionType(),
                                              CoopLiveUtils::ToLiveAppealSendData(result));
    }
    /// The rival's normal appeal belongs to no card: it goes as her centre's.
    static void SendCoopLiveRivalUseNormalAppeal(const NormalAppealResultData& result) {
        send_coop_live_rival_use_appeal_async(POSITION_TYPE::CENTER,
                                              CoopLiveUtils::ToNormalAppealSendData(result));
    }
    /// Every client's, without waiting for the room's answer.
    static void SendStamp(u32 stampId) { send_stamp_async(stampId); }
    static void SendCoopLiveUpdateVoltageRate(const VoltageRateDataP& rates) {
        send_coop_live_update_voltage_rate_async(rates);
    }
    static void SendCoopLiveRivalUpdateVoltageRate(const VoltageRateDataP& rates) {
        send_coop_live_rival_update_voltage_rate_async(rates);
    }

    bool IsAutoTest() const override { return false; }

    /// A co-op live is not given up from its screen.
    void RetireLive(Action<> onEnded) override { onEnded(); }

    /// My song is over: my result goes to the room, which ends the live for all once every member has
    /// reported, or it has stopped waiting. Until then sending the game away still leaves the live.
    void OnPerformed(Action<> next) override { SendCoopLiveEnd(std::move(next)); }

    /// The connecting indicator shows until the room has the report, whatever its answer. A live without a
    /// room ends with its only report.
    void SendCoopLiveEnd(Action<> next) {
        send_coop_live_end(ToReport(m_match->PlayerResult()).ToJson(),
                           Weak(this, [this, next](const WebSocket::RecvCoopLiveEndR&) {
                               next();
                               if (IsAlone()) EndLive(true);
                           }));
    }

    PlayerResultData ToReport(const LiveResultData& result) const {
        const POSITION_TYPE mine = m_myPostionType;
        return ToPlayerResultData(result,
                                  ToList(Concat(PtrList<CardData>{m_data.m_mainCardDict.At(mine)},
                                                m_data.m_underCardDict.At(mine))),
                                  CONDITION_VALUE);
    }

    void OnEnded(bool isFinish, Action<>) override {
        // Without a result the link to the room is closed. With one, a link lost on the way leaves the
        // request unanswered, and the disconnect dialog leads on.
        if (isFinish)
            SendCoopLiveResult(Weak(this, [this](const Ptr<QuestResultData>& result) {
                CoopLiveResultSceneData data = MakeResultData();
                data.m_questResultData = result;
                CoopLiveResultDoor::Load(std::move(data));
            }));
        else
            Disconnect();
    }

    /// Asks the room for the result, which comes with what was paid: the player's five cards in seat order as
    /// the room had them are what the result's growth shows. Whatever the reply says, the result is made of
    /// what has come; a lost link leaves it to the disconnect dialog.
    void SendCoopLiveResult(Action<const Ptr<QuestResultData>&> onReceived) {
        ExchangeCoopLiveResult(MyUnit(), std::move(onReceived));
    }

    /// The player's five cards in seat order, as her room member holds them: those that the room paid for.
    /// Without a member for my seat there are none to show.
    PtrList<CardData> MyUnit() const {
        if (!m_myUserData || !m_myUserData->UserData()) return {};
        return m_myUserData->UserData()->MainList();
    }

    CoopLiveResultSceneData MakeResultData() const {
        CoopLiveResultSceneData data;
        data.m_myPositionType = m_myPostionType;
        for (const auto& [position, score] : CoopLiveUtils::CreateResultScore(m_match->Seats()))
            data.m_myTeamScoreData.Add(position, score);
        data.m_myScoreData = m_match->UnitScore();
        data.m_rivalScoreData = m_match->Rival()->ScoreData();
        data.m_myVoltageData = m_match->UnitVoltage()->Rates();
        data.m_rivalVoltageData = m_match->RivalVoltage()->Rates();
        data.m_coopLiveMst = m_liveMst;
        data.m_userList = m_data.m_userList;
        data.m_leftUserIdList = m_match->LeftUserIds();
        return data;
    }

    /// The link is lost: the live stands still behind the dialog, and ends without a result. Game time
    /// stops with it, so a scene that has yet to count as loaded, whose settling runs on game time, is
    /// waited for first: it would leave the connecting indicator over the dialog for good.
    void OnDisconnect() {
        if (std::exchange(m_isError, true)) return;
        // A link lost while the room's answer is awaited leaves that answer unsent: the scene has loaded all
        // the same, and the live stops once it has settled in, since a loaded scene settles in game time and
        // takes no taps, the dialog's either, before it has.
        if (std::exchange(m_isAwaitingLoadReply, false)) ContentLoaded();
        CallWaitForCondition(SceneBase::IsLoadedAll, Weak(this, [this] {
                                 PauseLive(true);
                                 CoopLiveUtils::OpenDisconnectDialogWithStopLive(
                                     Weak(this, &CoopLiveScene::EndWithoutResult));
                             }));
    }

    /// Where the live has ended already, only `toProduceTop` follows.
    void EndWithoutResult(Action<> toProduceTop) { EndLive(false, std::move(toProduceTop)); }

    /// Before the error event is let go of.
    void OnUnsubscribeFirst() override { recv_room_leave_notify.Remove(this); }

    void OnUnsubscribe() override {
        DestroyWebSocketEvent();
        LiveConstIdExt::Clear();
    }

    void OnClearSceneData() override { CoopLiveDoor::door.Release(); }

    void OnRelease() override {
        m_isWaitForOtherPlayer.Dispose();
        m_isStartLive.Dispose();
        // The live's records are the scene's, whether or not its screen has let go of them already.
        if (m_match) m_match->Dispose();
    }

    CoopLiveSceneData m_data;
    /// The live, as the record names it: its row and the rows' ids, read once the scene loads.
    Ptr<CoopLiveMst> m_liveMst;
    u32 m_musicId = 0, m_stageId = 0, m_liveSettingId = 0, m_rivalUnitId = 0, m_appealTimingPatternId = 0;
    POSITION_TYPE m_myPostionType = POSITION_TYPE::CENTER;
    Ptr<LiveSettingMst> m_liveSettingMst;
    optional<LiveUserData> m_myUserData;
    Ptr<MusicMst> m_music;
    Ptr<CoopLiveMatch> m_match;
    /// How the player plays: the target chosen by hand until the room's record says otherwise.
    LiveControlType m_liveControlType = LiveControlType::MANUAL;
    bool m_isEnableAutoPlay = false;
    bool m_isError = false, m_RegisterWebSocketEvent = false;
    /// The word that this member has loaded is sent, and the room has not answered it yet.
    bool m_isAwaitingLoadReply = false;
    /// Opened with no record from a room.
    bool m_isDirectStart = false;
    /// The rest of the start, until the room starts the live.
    Action<> m_onStarted;
    /// Shown over the loading screen from the room's answer to my load until every member has loaded.
    Ref<SceneObject> m_waitingUI;
    Ref<Label> m_waitingTextUI;
    SelectableBool m_isWaitForOtherPlayer, m_isStartLive;
    KELM_FIELDS(m_waitingUI, m_waitingTextUI)
};
KELM_COMPONENT(CoopLiveScene)

} // namespace kelm::coop_live

namespace kelm {

KELM_SCREEN_CALL(CoopLiveDoor::isDuringCleanup, LiveSceneBase::IsDuringCleanup);

KELM_SCENE_STATE(
    CoopLiveScene, .clear = [] {
        CoopLiveDoor::door.Clear();
        CoopLiveUIDoor::door.Clear();
        LiveSceneBase::Clear();
    });

} // namespace kelm
