// Battles between two producers: pairing, the room, the live and its outcome.

#include "realtime/messages/battle.h"
#include "master/live/appeal_timing.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "server/call.h"
#include "server/room/battle_outcome.h"
#include "server/room/room_pay.h"
#include "server/room/rooms.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
namespace W = WebSocket;

/// Five main cards, then five under cards.
constexpr size_t BATTLE_SLOTS = 10;

// Lays a deck out in ten fixed slots. An id that the account has no card for leaves its slot empty
// instead of moving the later ones up, so a slot number keeps its meaning. The cards are copies,
// which outlive the account they were read from.
List<BattleCardDataP> CardsOf(const Account& account, const List<u64>& mains, const List<u64>& unders) {
    List<BattleCardDataP> cards(BATTLE_SLOTS);
    const auto place = [&](const List<u64>& ids, size_t first) {
        for (size_t i = 0; i < ids.size() && first + i < BATTLE_SLOTS; ++i)
            if (const CardDataP* card = FindBy(account.state.card_list, &CardDataP::card_uniqid, ids[i]))
                cards[first + i].card_data = {*card};
    };
    place(mains, 0);
    // Under cards start at slot 5, so the second of them stands in slot 6.
    place(unders, BATTLE_SLOTS / 2);
    return cards;
}

BattleUserDataP UserDataOf(const Seat& seat) {
    return {.player_summary_data = seat.summary,
            .multi_battle_data = seat.battleRecord,
            .ready_flag = static_cast<u8>(seat.isReady)};
}

/// Seats a producer with the cards of her main deck.
Seat& SitInBattle(Rooms& rooms, Room& room, u64 userId) {
    // The first to sit takes the centre, which makes the host the centre, as she is seated before
    // the guest.
    Seat& seat =
        rooms.Sit(room, userId, room.seats.empty() ? POSITION_TYPE::CENTER : POSITION_TYPE::LEFT_FRONT);
    const Account account = rooms.store.Load(userId).value();
    const MainDeckDataP& deck = account.state.main_deck_data;
    seat.cards = CardsOf(account, deck.card_uniqid_list, deck.under_card_uniqid_list);
    return seat;
}

// A producer can be in one room at a time, whatever its kind. Waiting in a queue does not count as
// being in a room.
void RequireFree(RoomCall& call) {
    Require(!call.rooms.roomOfUser.contains(call.UserId()), ERROR_ROOM_ALREADY_JOIN);
}

// Gives the caller's room if it is a battle in the phase that the request belongs to. Most
// handlers begin with this, so a late or early message is refused before it changes a seat. A
// request meant for the gathering phase is told that the live has started; the others get a
// parameter error.
Room& BattleRoom(RoomCall& call, Phase phase) {
    Room& room = call.MyRoom();
    Require(room.IsBattle(), ERROR_ROOM_NOT_JOIN);
    Require(room.phase == phase,
            phase == Phase::Gathering ? ERROR_ROOM_ALREADY_LIVE_START : ERROR_ROOM_PARAM_INVALID);
    return room;
}

// Counts on a room having no more than two seats, since the first seat of somebody else is taken.
// With the caller alone in the room it refuses the request.
Seat& Opponent(Room& room, u64 userId) {
    for (Seat& seat : room.seats)
        if (seat.userId != userId) return seat;
    throw Refusal{ERROR_ROOM_NOT_JOIN};
}

/// Pairs the caller with whoever waits longest; the one who waited hosts.
template <class Notify>
void Search(RoomCall& call, std::deque<u64>& queue, RoomKind kind) {
    RequireFree(call);
    // Leaving both queues first means that searching again cannot pair a producer with herself,
    // nor leave her waiting in two queues at once.
    std::erase(call.rooms.rankQueue, call.UserId());
    std::erase(call.rooms.freeQueue, call.UserId());
    // With nobody waiting, the caller waits and hears nothing until a later search finds her.
    if (queue.empty()) return queue.push_back(call.UserId());
    const u64 host = queue.front();
    queue.pop_front();
    Room& room = call.rooms.Open(kind, host, call.now);
    // The guest is only named here and takes her seat when she joins; until then her place is
    // kept, as Join turns away others.
    room.guestId = call.UserId();
    const Link& hostLink = call.rooms.links.at(call.rooms.linkOfUser.at(host));
    SitInBattle(call.rooms, room, host);
    // Both are told the same address, that of the host's link; the last value is 1 for the host
    // and 0 for the guest.
    call.rooms.Tell(host, Notify{hostLink.address, room.id, room.expire, 1});
    call.rooms.Tell(call.UserId(), Notify{hostLink.address, room.id, room.expire, 0});
}

void RankBattleSearch(RoomCall& call, const WebSocketProtocol::JsonSendParamRankBattleSearch&) {
    // Checked before the queues are touched, so a refused search leaves an earlier one standing.
    Require(CanPlayRanked(call.rooms.store, call.UserId(), call.now), ERROR_DATA_MISMATCH);
    Search<W::RecvRankBattleMatchingNotify>(call, call.rooms.rankQueue, RoomKind::RankBattle);
}

void FreeBattleSearch(RoomCall& call, const WebSocketProtocol::JsonSendParamFreeBattleSearch&) {
    Search<W::RecvFreeBattleMatchingNotify>(call, call.rooms.freeQueue, RoomKind::FreeBattle);
}

// Does nothing if the caller is no longer waiting, for instance because she has just been paired;
// the room then remains.
void RankBattleSearchCancel(RoomCall& call, const WebSocketProtocol::JsonSendParamRankBattleSearchCancel&) {
    std::erase(call.rooms.rankQueue, call.UserId());
}

void FreeBattleSearchCancel(RoomCall& call, const WebSocketProtocol::JsonSendParamFreeBattleSearchCancel&) {
    std::erase(call.rooms.freeQueue, call.UserId());
}

/// The guest sits down; the host hears who it is, and the guest gets the host.
Room& Join(RoomCall& call, u32 roomId, RoomKind kind) {
    RequireFree(call);
    const auto found = call.rooms.rooms.find(roomId);
    // A room of another kind is answered like one that does not exist, so a free battle's id
    // cannot be used to join a ranked one.
    Require(found != call.rooms.rooms.end() && found->second.kind == kind, ERROR_ROOM_NOT_EXISTS);
    Room& room = found->second;
    Require(room.phase == Phase::Gathering, ERROR_ROOM_ALREADY_LIVE_START);
    // A guest id of 0 means that the place is kept for nobody. A place kept for somebody else
    // looks to the caller like a missing room.
    Require(room.guestId == 0 || room.guestId == call.UserId(), ERROR_ROOM_NOT_EXISTS);
    Require(!room.IsFull(), ERROR_ROOM_MEMBER_MAX);
    const Seat& guest = SitInBattle(call.rooms, room, call.UserId());
    call.rooms.Tell(room.hostId, W::RecvBattleRoomJoinNotify{UserDataOf(guest)});
    return room;
}

W::RecvRankBattleRoomJoinR
RankBattleRoomJoin(RoomCall& call, const WebSocketProtocol::JsonSendParamRankBattleRoomJoin& request) {
    Room& room = Join(call, request.room_id, RoomKind::RankBattle);
    // The host was seated when the room was opened, before its id was told to anybody, so the
    // guest can be given her data at once.
    return {SUCCESS, UserDataOf(*room.Find(room.hostId))};
}

W::RecvFreeBattleRoomJoinR
FreeBattleRoomJoin(RoomCall& call, const WebSocketProtocol::JsonSendParamFreeBattleRoomJoin& request) {
    Room& room = Join(call, request.room_id, RoomKind::FreeBattle);
    return {SUCCESS, UserDataOf(*room.Find(room.hostId))};
}

W::RecvPlayerIdBattleRoomCreateR
PlayerIdBattleRoomCreate(RoomCall& call, const WebSocketProtocol::JsonSendParamPlayerIdBattleRoomCreate&) {
    // Unlike a search this names no guest; the id in the answer is what the other producer needs
    // to join.
    RequireFree(call);
    Room& room = call.rooms.Open(RoomKind::PlayerIdBattle, call.UserId(), call.now);
    SitInBattle(call.rooms, room, call.UserId());
    return {SUCCESS, room.id, room.expire};
}

W::RecvPlayerIdBattleRoomJoinR
PlayerIdBattleRoomJoin(RoomCall& call,
                       const WebSocketProtocol::JsonSendParamPlayerIdBattleRoomJoin& request) {
    Room& room = Join(call, request.room_id, RoomKind::PlayerIdBattle);
    return {SUCCESS, UserDataOf(*room.Find(room.hostId)), room.expire};
}

void BattleRoomLeave(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleRoomLeave&) {
    call.rooms.Leave(call.UserId());
}

void BattleDeckChange(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleDeckChange& request) {
    BattleRoom(call, Phase::Gathering);
    const Account account = call.MyAccount();
    // The number is capped before it is narrowed to a byte: 300 becomes 255, where a bare cast
    // would turn it into 44 and pick another deck.
    const SaveDeckDataP& deck = Required(FindBy(account.state.save_deck_data_list, &SaveDeckDataP::deck_num,
                                                static_cast<u8>(std::min<u32>(request.deck_num, 255))),
                                         ERROR_NOT_EXISTS);
    Seat& seat = call.MySeat();
    // Replaces all ten slots, so single cards, costumes and abilities changed earlier in this room
    // are lost.
    seat.cards = CardsOf(account, deck.card_uniqid_list, deck.under_card_uniqid_list);
}

void BattleCardChange(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleCardChange& request) {
    BattleRoom(call, Phase::Gathering);
    // Slots 0 to 4 are main cards and 5 to 9 under cards; the check also guards the index into the
    // seat's cards.
    Require(request.slot_num < BATTLE_SLOTS, ERROR_ROOM_PARAM_INVALID);
    Seat& seat = call.MySeat();
    BattleCardDataP& slot = seat.cards[request.slot_num];
    // A card id of 0 empties the slot.
    if (request.card_uniqid == 0) return slot.card_data.clear();
    const Account account = call.MyAccount();
    const CardDataP& card = Required(
        FindBy(account.state.card_list, &CardDataP::card_uniqid, request.card_uniqid), ERROR_CARD_NOT_FOUND);
    // Assigning the whole list keeps a slot at one card at most, which the readers of its first
    // element count on.
    slot.card_data = {card};
}

/// A card of the caller's battle deck.
CardDataP& DeckCard(RoomCall& call, u64 cardUniqId) {
    BattleRoom(call, Phase::Gathering);
    // The card returned is the seat's own copy, not the one in the account. What the callers
    // change on it holds for this battle and is not saved with the player's cards. The search
    // covers main and under slots alike.
    for (BattleCardDataP& slot : call.MySeat().cards)
        for (CardDataP& card : slot.card_data)
            if (card.card_uniqid == cardUniqId) return card;
    throw Refusal{ERROR_CARD_NOT_FOUND};
}

void BattleCardCostumeChange(RoomCall& call,
                             const WebSocketProtocol::JsonSendParamBattleCardCostumeChange& r) {
    CardDataP& card = DeckCard(call, r.card_uniqid);
    // The values are taken over as sent. The opponent gets to see them when the live starts, as
    // part of this seat's cards.
    std::tie(card.costume_bodyid, card.costume_headid, card.costume_faceid, card.costume_backid,
             card.costume_head_disp_flag, card.costume_face_disp_flag, card.costume_back_disp_flag) =
        std::tuple(r.costume_bodyid, r.costume_headid, r.costume_faceid, r.costume_backid,
                   r.costume_head_disp_flag, r.costume_face_disp_flag, r.costume_back_disp_flag);
}

void BattleCardAbilityChange(RoomCall& call,
                             const WebSocketProtocol::JsonSendParamBattleCardAbilityChange& r) {
    CardDataP& card = DeckCard(call, r.card_uniqid);
    std::tie(card.ability_id1, card.ability_id2, card.ability_id3, card.ability_id4) =
        std::tuple(r.ability_id1, r.ability_id2, r.ability_id3, r.ability_id4);
}

// Chooses song, stage and appeal timing from the room's id, tells both sides and moves the room on
// to loading. It needs both seats taken, as each side is sent the cards of the other.
void Start(Rooms& rooms, Room& room, u32 now) {
    // Only a song that a player can choose; a rehearsal song stands in for a live opened without data.
    const auto songs = MusicTable::FindAllAtNonPlayableFlag(0);
    const StageTable::Rows& stages = StageTable::List();
    // Must come before the remainders below, which would otherwise divide by zero; a refusal here
    // leaves the room gathering.
    Require(!songs.empty() && !stages.empty(), ERROR_GENERIC);
    // With 10 songs, room 23 plays the one at index 3. One choice is made for the room, so both
    // sides get the same song.
    const u32 musicId = songs[room.id % songs.size()]->MusicId();
    const auto patterns = AppealTimingTable::FindAllAtMusicId(musicId);
    room.appealTimingPatternId = patterns.empty() ? 0 : patterns[room.id % patterns.size()]->PatternId();
    room.phase = Phase::Loading;
    room.phaseSince = now;
    // Each side's master skills are those of its main cards' idols.
    const auto skillsOf = [&](const Seat& seat) {
        List<CardDataP> mains;
        // Only the first five slots count, and empty ones are skipped, so the list may be shorter
        // than five.
        for (size_t i = 0; i < BATTLE_SLOTS / 2; ++i)
            if (!seat.cards[i].card_data.empty()) mains.push_back(seat.cards[i].card_data[0]);
        return rooms.MasterSkillsOf(seat.userId, mains);
    };
    // The two messages mirror each other: each side finds her own skills before those of her
    // opponent, and only the opponent's cards.
    for (const Seat& seat : room.seats) {
        const Seat& other = Opponent(room, seat.userId);
        rooms.Tell(seat.userId,
                   W::RecvBattleLiveStartNotify{musicId, stages[room.id % stages.size()]->StageId(),
                                                room.appealTimingPatternId, other.cards, skillsOf(seat),
                                                skillsOf(other)});
    }
}

void BattleReady(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleReady& request) {
    Room& room = BattleRoom(call, Phase::Gathering);
    Seat& seat = call.MySeat();
    // Any value other than 1 takes the readiness back, which works until the live starts.
    seat.isReady = request.ready_flag == 1;
    call.rooms.TellRoom(room, W::RecvBattleReadyNotify{static_cast<u8>(seat.isReady)}, call.UserId());
    // The check for a full room is needed because a host who is ready and alone would satisfy the
    // second condition by herself.
    if (room.IsFull() && std::ranges::all_of(room.seats, &Seat::isReady)) Start(call.rooms, room, call.now);
}

void BattleLiveLoadComplete(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleLiveLoadComplete&) {
    Room& room = BattleRoom(call, Phase::Loading);
    // Has to be set before the battle is advanced, which reads it to see whether anybody is still
    // loading.
    call.MySeat().hasLoaded = true;
    AdvanceBattle(call.rooms, room, call.now);
}

void BattleLiveChangeTarget(RoomCall& call,
                            const WebSocketProtocol::JsonSendParamBattleLiveChangeTarget& request) {
    Room& room = BattleRoom(call, Phase::Playing);
    call.rooms.TellRoom(room, W::RecvBattleLiveChangeTargetNotify{call.UserId(), request.target});
}

void BattleLiveUseAppeal(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleLiveUseAppeal& request) {
    Room& room = BattleRoom(call, Phase::Playing);
    // Refused before it is passed on, so an unknown appeal does not reach the other side.
    RequireKnownAppeal(request.live_appeal_data);
    call.rooms.TellRoom(room, W::RecvBattleLiveUseAppealNotify{call.UserId(), request.position_type,
                                                               request.live_appeal_data});
}

/// Each side works out the voltage from the moves, so the rates are taken and never passed on.
void BattleLiveUpdateVoltageRate(RoomCall& call,
                                 const WebSocketProtocol::JsonSendParamBattleLiveUpdateVoltageRate&) {
    // Even so, a rate sent outside the playing phase is refused.
    BattleRoom(call, Phase::Playing);
}

void BattleLiveEnd(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleLiveEnd& request) {
    Room& room = BattleRoom(call, Phase::Playing);
    // A report that is not taken ends the request here, without moving the battle on.
    if (!TakeLiveReport(call.MySeat(), request.json_live_data)) return;
    AdvanceBattle(call.rooms, room, call.now);
}

void BattleLiveResult(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleLiveResult&) {
    // The items are filled in when the battle ends, so asking earlier is refused.
    BattleRoom(call, Phase::Ended);
    Seat& seat = call.MySeat();
    call.rooms.OweItems(call.link, seat.resultItems);
    seat.isResultTold = true;
}

void BattleLiveExit(RoomCall& call, const WebSocketProtocol::JsonSendParamBattleLiveExit&) {
    call.rooms.Leave(call.UserId());
}

// Judges the battle from one seat's point of view. BattleOutcome is given the host's side first in
// both cases, and the flag tells whose result is wanted. A producer who left counts as not having
// finished, even if she had ended her live before: her side is then {false, voltage}.
LIVE_RESULT_TYPE OutcomeFor(Room& room, const Seat& seat) {
    const Seat& other = Opponent(room, seat.userId);
    const bool isHost = seat.userId == room.hostId;
    const auto side = [](const Seat& each) {
        return BattleSide{!each.isGone && each.hasEnded, each.voltage};
    };
    return isHost ? BattleOutcome(side(seat), side(other), true)
                  : BattleOutcome(side(other), side(seat), false);
}

} // namespace

// Moves a battle on by one phase at most, from loading to playing or from playing to ended, and
// does nothing in other phases. It waits until everybody present has reported or the phase has
// lasted as long as its patience allows. The room may be erased here, so a caller must not use it
// afterwards.
void AdvanceBattle(Rooms& rooms, Room& room, u32 now) {
    const List<Seat*> present = room.Present();
    if (room.phase == Phase::Loading) {
        // With nobody present the condition on the seats holds at once, so an abandoned room does
        // not wait out its time.
        if (now < room.phaseSince + LOADING_PATIENCE && !std::ranges::all_of(present, &Seat::hasLoaded))
            return;
        W::RecvBattleLiveLoadCompleteNotify notify{room.hostId, {}};
        for (Seat* seat : present) {
            // When patience has run out, those who have loaded go on to play and the others are
            // put out of the room.
            if (seat->hasLoaded)
                notify.user_id_list.push_back(seat->userId);
            else
                rooms.ShutOut(room, *seat);
        }
        // Presence is asked again because the loop may have changed it. The return matters, as
        // `room` refers to nothing once it is erased.
        if (room.Present().empty()) return (void)rooms.rooms.erase(room.id);
        room.phase = Phase::Playing;
        room.phaseSince = now;
        rooms.TellRoom(room, notify);
    } else if (room.phase == Phase::Playing) {
        if (now < room.phaseSince + PLAYING_PATIENCE && !std::ranges::all_of(present, &Seat::hasEnded))
            return;
        for (Seat* seat : present)
            seat->resultItems = PayBattle(rooms.store, seat->userId, OutcomeFor(room, *seat),
                                          room.kind == RoomKind::RankBattle, now);
        // Leaving the playing phase is what keeps a later call from paying the same battle again.
        room.phase = Phase::Ended;
        room.phaseSince = now;
        rooms.TellRoom(room, W::RecvBattleLiveEndNotify{});
    }
}

// Registers each request handler above; a new one has to be added here as well.
void AddBattleHandlers(Rooms& rooms) {
    rooms.Add(RankBattleSearch);
    rooms.Add(RankBattleSearchCancel);
    rooms.Add(FreeBattleSearch);
    rooms.Add(FreeBattleSearchCancel);
    rooms.Add(RankBattleRoomJoin);
    rooms.Add(FreeBattleRoomJoin);
    rooms.Add(PlayerIdBattleRoomCreate);
    rooms.Add(PlayerIdBattleRoomJoin);
    rooms.Add(BattleRoomLeave);
    rooms.Add(BattleDeckChange);
    rooms.Add(BattleCardChange);
    rooms.Add(BattleCardCostumeChange);
    rooms.Add(BattleCardAbilityChange);
    rooms.Add(BattleReady);
    rooms.Add(BattleLiveLoadComplete);
    rooms.Add(BattleLiveChangeTarget);
    rooms.Add(BattleLiveUseAppeal);
    rooms.Add(BattleLiveUpdateVoltageRate);
    rooms.Add(BattleLiveEnd);
    rooms.Add(BattleLiveResult);
    rooms.Add(BattleLiveExit);
}

} // namespace kelm::server
