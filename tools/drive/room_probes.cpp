// Values of the rooms that journeys check with `expect`, where the screen shows pictures and no words, and
// words of a room that its server would not send then: to an offline room, or to a live again or early.

#include "driver.h"

#include "core/scene/component_utils.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "doors/coop_room_select_scene.h"
#include "multiplay/coop_room/coop_deck_info_ui.h"
#include "multiplay/coop_room/coop_member_list_ui.h"
#include "protocol/records/room_records.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::drive {
namespace {

/// The names of the costumes that the co-op room shows on the seat shown, "none" for a bare card, or "no
/// room".
string RoomCostumes() {
    const auto list = SceneObjectUtils::FindObjectOfType<coop_room::CoopCostumeListUI>();
    if (!list || !list->Data()) return "no room";
    const PtrList<CostumeData> worn = list->Data()->ValidCostumeList();
    if (worn.empty()) return "none";
    return fmt::format("{}",
                       fmt::join(Select(worn, [](const auto& each) { return each->CostumeName(); }), ", "));
}

const Probe PROBES[] = {
    {"room-costumes", RoomCostumes},
};

/// The room server's word that the room has broken up, as if it had come over the link; offline only, where
/// no server sends it.
void BreakRoom(Driver& driver, const Line&) {
    if (!WebSocketProtocol::IsOffline())
        Throw(ErrorKind::InvalidOperation, "room-break is for an offline room");
    WebSocketProtocol::recv_room_break_notify({});
    driver.Step();
}

/// The room server's word that a producer has come into the co-op room, as if it had come over the link:
/// `room-join`, "Guest 77" with an empty deck on the left front seat.
void JoinRoom(Driver& driver, const Line&) {
    if (!SceneObjectUtils::FindObjectOfType<coop_room::CoopMemberItemUIList>())
        Throw(ErrorKind::InvalidOperation, "room-join is for a co-op room");
    WebSocketProtocol::recv_room_join_notify(
        {{{.position_type = POSITION_TYPE::LEFT_FRONT,
           .player_summary_data = RoomPlayerSummaryDataP{.user_id = 77, .name = "Guest 77"}}}});
    driver.Step();
}

/// The room server's word that one of this producer's own under slots has been emptied, as if it had come
/// over the link: `room-under-empty SLOT`, from 1. The first four are the seats of the unit's other main
/// cards, so the room's main deck then has an empty place.
void EmptyOwnUnderSlot(Driver& driver, const Line& line) {
    const float slot = line.Number(0);
    if (slot < 1 || slot > 9 || slot != static_cast<u8>(slot))
        Throw(ErrorKind::Argument, "room-under-empty takes a slot from 1 to 9, not {}", line.Text(0));
    WebSocketProtocol::recv_room_under_card_remove_notify({MngPlayerData::UserId(), static_cast<u8>(slot)});
    driver.Step();
}

/// The co-op room list as an offline search that found nothing opens it, with its made-up rooms: offline
/// there is no co-op live to search by.
void CoopRoomListOffline(Driver& driver, const Line&) {
    if (!WebSocketProtocol::IsOffline())
        Throw(ErrorKind::InvalidOperation, "coop-room-list-offline is for an offline game");
    CoopRoomSelectDoor::LoadAdditive(CoopRoomSelectSceneData{});
    driver.Step();
}

/// A word of the co-op live's room that comes again, or early, as if it had come over the link: `start`,
/// every member has loaded and I am the host, alone; `end`, the room has ended the live; `appeal ID`, the
/// centre seat has used the appeal of that id, as a peer with other tables may name one.
void CoopLiveNotify(Driver& driver, const Line& line) {
    const string& word = line.Text(0);
    const u64 me = MngPlayerData::UserId();
    if (word == "start")
        WebSocketProtocol::recv_coop_live_load_complete_notify({me, {me}});
    else if (word == "end")
        WebSocketProtocol::recv_coop_live_end_notify({});
    else if (word == "appeal")
        WebSocketProtocol::recv_coop_live_use_appeal_notify(
            {POSITION_TYPE::CENTER, LiveAppealDataP{.live_appeal_id = static_cast<u32>(line.Number(1))}});
    else
        Throw(ErrorKind::Argument, "coop-live-notify takes start, end or appeal, not {}", word);
    driver.Step();
}

/// The battle live's room says, as if it had come over the link, that the live starts, naming this producer
/// alone (`start`) or her rival alone (`start-without-me`); or that she (`appeal ID`) or her rival
/// (`rival-appeal ID`) made the left front's appeal of that id, as a peer whose tables differ may name one.
void BattleLiveNotify(Driver& driver, const Line& line) {
    const string& word = line.Text(0);
    const u64 me = MngPlayerData::UserId();
    const auto appeal = [&](u64 userId) {
        WebSocketProtocol::recv_battle_live_use_appeal_notify(
            {userId, POSITION_TYPE::LEFT_FRONT,
             LiveAppealDataP{.live_appeal_id = static_cast<u32>(line.Number(1))}});
    };
    if (word == "start")
        WebSocketProtocol::recv_battle_live_load_complete_notify({me, {me}});
    else if (word == "start-without-me")
        WebSocketProtocol::recv_battle_live_load_complete_notify({me, {RivalUserId()}});
    else if (word == "appeal")
        appeal(me);
    else if (word == "rival-appeal")
        appeal(RivalUserId());
    else
        Throw(ErrorKind::Argument,
              "battle-live-notify takes start, start-without-me, appeal or rival-appeal, not {}", word);
    driver.Step();
}

/// A game changed by its player empties a slot of its battle deck in the room, which the room server takes
/// and hands on to the rival: `battle-card-empty SLOT`, 0 to 4 the main cards, 5 to 9 the under cards.
void BattleCardEmpty(Driver& driver, const Line& line) {
    const float slot = line.Number(0);
    if (slot < 0 || slot > 9 || slot != static_cast<u8>(slot))
        Throw(ErrorKind::Argument, "battle-card-empty takes a slot from 0 to 9, not {}", line.Text(0));
    enum class Answer { NONE, TAKEN, REFUSED } answer = Answer::NONE;
    WebSocketProtocol::send_battle_card_change(
        static_cast<u8>(slot), 0, [&answer] { answer = Answer::TAKEN; },
        [&answer](RESULT_CODE) { answer = Answer::REFUSED; });
    if (!driver.StepUntil([&answer] { return answer != Answer::NONE; }, 10))
        Throw(ErrorKind::InvalidOperation, "the room did not answer the emptied slot");
    if (answer == Answer::REFUSED) Throw(ErrorKind::InvalidOperation, "the room refused to empty the slot");
}

/// The room server's word that the room's time is up now, as if it had come over the link, online too: the
/// room's own time limit without half an hour of waiting.
void ExpireRoom(Driver& driver, const Line&) {
    WebSocketProtocol::recv_room_update_expire_notify({MngServerInfo::NowUt()});
    driver.Step();
}

const Command COMMANDS[] = {
    {"room-break", BreakRoom},
    {"room-expire", ExpireRoom},
    {"room-join", JoinRoom},
    {"room-under-empty", EmptyOwnUnderSlot},
    {"coop-room-list-offline", CoopRoomListOffline},
    {"coop-live-notify", CoopLiveNotify},
    {"battle-live-notify", BattleLiveNotify},
    {"battle-card-empty", BattleCardEmpty},
};

} // namespace
} // namespace kelm::drive
