/*
 * Sends the room and matching requests for co-op and battle play and turns the replies into the
 * objects that callers work with. Each function hands its completion callback to a `send_` call,
 * in most cases with an error handler for co-op or battle matching. Rank and free matches differ:
 * the reply to the search is ignored, and the room arrives later through a notice event, whose
 * handlers must be in place before the search is sent.
 */
#include "userdata/rooms/room_requests.h"

#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "net/server_errors.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/room.h"
#include "userdata/cards/card_data.h"

namespace kelm::WebSocketProtocol {
namespace {

using ServerErrors::OnBattleMatchingError;
// The handler in `ServerErrors` is called with one argument here and with two in
// `ReportCoopError`. This wrapper gives the requests a function that takes just the code.
void OnCoopMatchingError(RESULT_CODE code) {
    ServerErrors::OnCoopMatchingError(code);
}

constexpr u32 OFFLINE_ROOM_SECONDS = 3600;

// The caller's `onError` runs before the error is reported, so its own state is already settled by
// then. Both callbacks are captured by copy, as the reply comes after this function has returned.
Action<RESULT_CODE> ReportCoopError(Action<> onError, Action<> onClosed = {}) {
    return [=](RESULT_CODE code) {
        onError();
        ServerErrors::OnCoopMatchingError(code, onClosed);
    };
}

// Clearing both events drops the handlers of an earlier search, so one notice does not report a
// match to two callers. It also drops handlers that other code has added to these events.
template <class Notice>
void AwaitMatch(Event<const Notice&>& persistent, Event<const Notice&>& once,
                Action<Ptr<BattleRoomData>> onMatched) {
    persistent.Clear();
    persistent += [](const Notice&) {};
    once.Clear();
    once += [](const Notice&) {};
    once += [=](const Notice& notice) { onMatched(New<BattleRoomData>(notice)); };
}

// `Reply` appears only in the result, so it cannot be deduced and each caller has to name it.
template <class Reply>
Action<const Reply&> WithHost(Action<Ptr<BattleUserData>> onCompleted) {
    return [=](const Reply& reply) { onCompleted(New<BattleUserData>(reply.user_data)); };
}

} // namespace

void SendCoopRoomCreate(const RoomSettingData& setting, Action<u32, u32> onCompleted, Action<> onError,
                        Action<> onClosed) {
    send_room_create(
        setting.Data(),
        [=](const WebSocket::RecvRoomCreateR& reply) { onCompleted(reply.room_id, reply.room_expire); },
        ReportCoopError(onError, onClosed));
}

void SendCoopRoomJoin(u32 roomId, const string& password, Action<Ptr<CoopRoomData>> onCompleted,
                      Action<> onError, Action<> onClosed) {
    send_room_join(
        roomId, password,
        [=](const WebSocket::RecvRoomJoinR& reply) { onCompleted(New<CoopRoomData>(reply.room_data)); },
        ReportCoopError(onError, onClosed));
}

void SendCoopRoomLeave(Action<> onCompleted) {
    send_room_leave(onCompleted);
}

void SendCoopRoomReady(bool isReady, Action<> onCompleted) {
    send_room_ready(isReady, onCompleted, OnCoopMatchingError);
}

void SendUserKick(u64 userId, Action<> onCompleted) {
    send_room_kick(userId, onCompleted, OnCoopMatchingError);
}

// The names here and in the requests are offset: this one sends the start of the live, and
// `SendCoopLiveStart` sends that loading is complete.
void SendCoopRoomReadyComplete(Action<> onCompleted, Action<> onError) {
    send_coop_live_start(onCompleted, ReportCoopError(onError));
}

void SendCoopLiveStart(Action<> onCompleted) {
    send_coop_live_load_complete(onCompleted, OnCoopMatchingError);
}

void SendCoopChangeMain(u64 cardUniqId, Action<> onCompleted) {
    send_room_main_card_change(cardUniqId, onCompleted, OnCoopMatchingError);
}

void SendCoopChangeUnder(u8 slot, u64 cardUniqId, Action<> onCompleted) {
    send_room_under_card_change(slot, cardUniqId, onCompleted, OnCoopMatchingError);
}

// Sends the full set of parts and display flags, not just what changed, so `cardData` must hold
// the whole costume. No card id goes with it; the request is about the main card.
void SendCoopChangeCostume(const CardData& cardData, Action<> onCompleted) {
    send_room_main_card_costume_change(cardData.CostumeBodyId(), cardData.CostumeHeadId(),
                                       cardData.CostumeFaceId(), cardData.CostumeBackId(),
                                       cardData.IsCostumeHeadDisp(), cardData.IsCostumeFaceDisp(),
                                       cardData.IsCostumeBackDisp(), onCompleted, OnCoopMatchingError);
}

void SendCoopChangeAbility(const CardData& cardData, Action<> onCompleted) {
    send_room_main_card_ability_change(cardData.AbilityId1(), cardData.AbilityId2(), cardData.AbilityId3(),
                                       cardData.AbilityId4(), onCompleted, OnCoopMatchingError);
}

// A stamp is dropped unless the socket is open. `onCompleted` runs at once in both cases and does
// not mean that the stamp arrived.
void SendStamp(u32 stampId, Action<> onCompleted) {
    if (ReadyState() == WebSocketState::OPEN) send_stamp_async(stampId);
    onCompleted();
}

// The handlers go in before the search is sent, so that a quick notice is not missed.
// `onCompleted` runs on the notice, not on the reply to the search.
void SendGetRankMatchUser(Action<Ptr<BattleRoomData>> onCompleted) {
    AwaitMatch(recv_rank_battle_matching_notify, recv_rank_battle_matching_notify_once, onCompleted);
    send_rank_battle_search([] {}, OnBattleMatchingError);
}

void SendGetFreeMatchUser(Action<Ptr<BattleRoomData>> onCompleted) {
    AwaitMatch(recv_free_battle_matching_notify, recv_free_battle_matching_notify_once, onCompleted);
    send_free_battle_search([] {}, OnBattleMatchingError);
}

void SendCancelRankMatch(Action<> onCompleted) {
    send_rank_battle_search_cancel(onCompleted);
}

void SendCancelFreeMatch(Action<> onCompleted) {
    send_free_battle_search_cancel(onCompleted);
}

void SendRankMatchJoin(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) {
    send_rank_battle_room_join(roomId, WithHost<WebSocket::RecvRankBattleRoomJoinR>(onCompleted),
                               OnBattleMatchingError);
}

void SendFreeMatchJoin(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) {
    send_free_battle_room_join(roomId, WithHost<WebSocket::RecvFreeBattleRoomJoinR>(onCompleted),
                               OnBattleMatchingError);
}

void SendPlayerIdMatchRoomJoin(u32 roomId, Action<Ptr<BattleUserData>, u32> onCompleted) {
    const auto onJoined = [=](const WebSocket::RecvPlayerIdBattleRoomJoinR& reply) {
        // Offline the expiry in the reply is replaced by one counted from now: at second 1000 the
        // room expires at 4600.
        const u32 expire =
            KelmUtils::IsOffline() ? MngServerInfo::NowUt() + OFFLINE_ROOM_SECONDS : reply.room_expire;
        onCompleted(New<BattleUserData>(reply.user_data), expire);
    };
    send_player_id_battle_room_join(roomId, onJoined, OnBattleMatchingError);
}

// The room takes its address from `url`, which the lambda copies although the parameter is a
// reference, so the caller's string need not outlive the call. The creator is entered as host.
void SendPlayerIdRoomCreate(const string& url, Action<Ptr<BattleRoomData>> onCompleted) {
    const auto onCreated = [=](const WebSocket::RecvPlayerIdBattleRoomCreateR& reply) {
        onCompleted(New<BattleRoomData>(url, reply.room_id, true, reply.room_expire));
    };
    send_player_id_battle_room_create(onCreated, OnBattleMatchingError);
}

void SendBattleRoomLeave(Action<> onCompleted) {
    send_battle_room_leave(onCompleted);
}

void SendBattleRoomReady(bool isReady, Action<> onCompleted) {
    send_battle_ready(isReady, onCompleted, OnBattleMatchingError);
}

void SendDeckChange(u8 deckNum, Action<> onCompleted) {
    send_battle_deck_change(deckNum, onCompleted, OnBattleMatchingError);
}

} // namespace kelm::WebSocketProtocol
