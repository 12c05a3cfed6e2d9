// Co-op rooms before the live: opening, joining, leaving, removal, readiness and the members' cards.

#include "core/codecs.h"
#include "core/sequence.h"
#include "core/utf.h"
#include "master/live/coop_live.h"
#include "master/player/const.h"
#include "realtime/messages/room.h"
#include "server/room/rooms.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
namespace W = WebSocket;

// The order is the order of seating: RoomJoin gives a newcomer the first place here that no seat
// holds. The length also sets MAX_UNDER_CARDS, 4 + 5 = 9.
constexpr POSITION_TYPE SEATS[] = {POSITION_TYPE::CENTER, POSITION_TYPE::LEFT_FRONT,
                                   POSITION_TYPE::RIGHT_FRONT, POSITION_TYPE::LEFT_SIDE,
                                   POSITION_TYPE::RIGHT_SIDE};
/// The unit's four other cards, then five under cards.
constexpr size_t MAX_UNDER_CARDS = std::size(SEATS) - 1 + 5;

// Looks the card up by its unique id and fails the request when the account does not hold it. The
// result refers into the account's own card list, so the account must outlive it unless the caller
// copies the card.
const CardDataP& OwnedCard(const Account& account, u64 cardUniqId) {
    return Required(FindBy(account.state.card_list, &CardDataP::card_uniqid, cardUniqId),
                    ERROR_CARD_NOT_FOUND);
}

/// The centre card of the main deck; as its under cards the unit's other cards, then the deck's under cards.
/// That is a member as every client holds her own deck, and the host's other unit cards play the computer's
/// seats: a client that saw other cards there would play another live.
DeckDataP DeckOf(const Account& account) {
    DeckDataP deck;
    const MainDeckDataP& main = account.state.main_deck_data;
    const auto cardOf = [&](u64 id) { return FindBy(account.state.card_list, &CardDataP::card_uniqid, id); };
    // A copy, because the unit's other cards are put in front of it below and the account's own
    // list must stay as it is.
    List<u64> unders = main.under_card_uniqid_list;
    if (!main.card_uniqid_list.empty()) {
        if (const CardDataP* card = cardOf(main.card_uniqid_list[0])) deck.main_card_data = *card;
        // Unit cards 10, 11, 12 with under cards 20, 21 give 11, 12, 20, 21. The check for an
        // empty list above matters here, as begin() + 1 would otherwise run past the end.
        unders.insert(unders.begin(), main.card_uniqid_list.begin() + 1, main.card_uniqid_list.end());
    }
    for (const u64 id : unders) {
        // The slot is added even when the id matches no card, so the cards after it keep their
        // slot numbers; RoomUnderCardChange addresses slots by number.
        BattleCardDataP& slot = deck.under_card_list.emplace_back();
        if (const CardDataP* card = cardOf(id)) slot.card_data.push_back(*card);
    }
    return deck;
}

// An empty slot holds no card, so front() is read only after the check.
bool HoldsCard(const BattleCardDataP& slot, u64 cardUniqId) {
    return !slot.card_data.empty() && slot.card_data.front().card_uniqid == cardUniqId;
}

// Sums the main card and the cards in the under slots. A main card with card_id 0 stands for no
// card and counts as 0, and empty slots add nothing.
u32 TotalParamOf(const DeckDataP& deck) {
    u32 total = deck.main_card_data->card_id ? CardData(*deck.main_card_data).TotalParam() : 0;
    for (const BattleCardDataP& slot : deck.under_card_list)
        for (const CardDataP& card : slot.card_data) total += CardData(card).TotalParam();
    return total;
}

RoomUserDataP UserDataOf(const Seat& seat) {
    return {.position_type = seat.position,
            .player_summary_data = seat.summary,
            .deck_data = seat.deck,
            .ready_flag = static_cast<u8>(seat.isReady)};
}

// RoomCreate and RoomJoin call this before anything else, which keeps a user from holding seats in
// two rooms at once.
void RequireNotInRoom(RoomCall& call) {
    Require(!call.rooms.roomOfUser.contains(call.UserId()), ERROR_ROOM_ALREADY_JOIN);
}

/// The caller's seat in a co-op room that has not started its live.
Seat& GatheringSeat(RoomCall& call) {
    // The handlers that change a deck or readiness come through here, so a seat stays fixed once
    // the live has started. The result is the room's own seat, not a copy, and edits through it
    // last.
    Room& room = call.MyRoom();
    Require(!room.IsBattle(), ERROR_ROOM_NOT_JOIN);
    Require(room.phase == Phase::Gathering, ERROR_ROOM_ALREADY_LIVE_START);
    return call.MySeat();
}

void RequireGoodSetting(const RoomSettingDataP& setting, u32 now) {
    const bool isOpen = Any(CoopLiveTable::FindAllAtOpenTime(now),
                            [&](const Ptr<CoopLiveMst>& row) { return row->LiveId() == setting.live_id; });
    // The live must be among those open at this moment, not merely exist in the table.
    Require(isOpen, ERROR_COOP_LIVE_NOT_OPEN);
    // The value comes from the client and may be outside the enum, so it has to match one of the
    // declared values.
    Require(std::ranges::count(EnumValues<ROOM_GUIDANCE_TYPE>(), setting.room_guidance_type) == 1,
            ERROR_ROOM_PARAM_INVALID);
    // An empty password passes this check and the next. Since only ASCII digits get past here, the
    // byte count below is also the number of digits.
    Require(std::ranges::all_of(setting.password, [](char c) { return c >= '0' && c <= '9'; }),
            ERROR_ROOM_PASSWORD_NOT_NUMBER);
    Require(setting.password.size() <= GetValue(CONST_ID::MAX_ROOM_PASSWORD_LENGTH),
            ERROR_ROOM_PASSWORD_LENGTH_OVER);
    const u32 longestComment = GetValue(CONST_ID::MAX_ROOM_COMMENT_LENGTH);
    // A limit of 0 means no limit. Length is counted in UTF-16 units rather than bytes, so a
    // comment in a multi-byte script is not cut short by its encoding.
    Require(longestComment == 0 || static_cast<u32>(Utf16Length(setting.comment)) <= longestComment,
            ERROR_ROOM_PARAM_INVALID);
    RequireGoodText(setting.comment, true, ERROR_ROOM_COMMENT_CONTAINS_NGWORD);
}

W::RecvRoomCreateR RoomCreate(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomCreate& request) {
    RequireNotInRoom(call);
    // Both checks come before Open, so a refused request leaves no room behind.
    RequireGoodSetting(request.room_setting_data, call.now);
    Room& room = call.rooms.Open(RoomKind::Coop, call.UserId(), call.now);
    room.setting = request.room_setting_data;
    Seat& host = call.rooms.Sit(room, call.UserId(), POSITION_TYPE::CENTER);
    // The deck is filled first, because the total is worked out from it.
    host.deck = DeckOf(call.MyAccount());
    host.summary.total_param = TotalParamOf(host.deck);
    return {SUCCESS, room.id, room.expire};
}

W::RecvRoomJoinR RoomJoin(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomJoin& request) {
    RequireNotInRoom(call);
    const auto found = call.rooms.rooms.find(request.room_id);
    // A battle room is reported as not existing, just like an unknown id.
    Require(found != call.rooms.rooms.end() && !found->second.IsBattle(), ERROR_ROOM_NOT_EXISTS);
    Room& room = found->second;
    Require(room.phase == Phase::Gathering, ERROR_ROOM_ALREADY_LIVE_START);
    Require(SecretsEqual(request.password, room.setting.password), ERROR_ROOM_PASSWORD_INVALID);
    Require(!room.IsFull(), ERROR_ROOM_MEMBER_MAX);

    // With CENTER and RIGHT_FRONT held, the newcomer gets LEFT_FRONT. The result is dereferenced
    // without a check, which relies on the IsFull test above: with all the places held, find_if
    // would return the end.
    const POSITION_TYPE position = *std::ranges::find_if(
        SEATS, [&](POSITION_TYPE at) { return !FindBy(room.seats, &Seat::position, at); });
    Seat& seat = call.rooms.Sit(room, call.UserId(), position);
    seat.deck = DeckOf(call.MyAccount());
    seat.summary.total_param = TotalParamOf(seat.deck);
    // Sent once the deck and total are set, as the notice carries both. The newcomer is left out
    // and gets the whole member list, herself included, in the reply.
    call.rooms.TellRoom(room, W::RecvRoomJoinNotify{{UserDataOf(seat)}}, call.UserId());

    RoomDataP data{.room_id = room.id, .room_setting_data = room.setting, .expire = room.expire};
    for (const Seat& member : room.seats) data.user_list.push_back(UserDataOf(member));
    return {SUCCESS, data};
}

void RoomLeave(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomLeave&) {
    call.rooms.Leave(call.UserId());
}

void RoomKick(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomKick& request) {
    // Called for its checks alone: the room must be a co-op one that is still gathering.
    GatheringSeat(call);
    Room& room = call.MyRoom();
    call.RequireHost(room);
    // The host cannot remove herself this way; RoomLeave is her way out.
    Require(request.user_id != call.UserId(), ERROR_ROOM_KICK_HOST);
    Require(room.Find(request.user_id) != nullptr, ERROR_ROOM_KICK_USER_NOT_EXISTS);
    call.rooms.Leave(request.user_id, true);
}

void RoomReady(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomReady& request) {
    Seat& seat = GatheringSeat(call);
    // Any non-zero flag counts as ready. CoopLiveStart refuses to begin until the seats other than
    // the host's have this set.
    seat.isReady = request.ready_flag != 0;
    call.rooms.TellRoom(call.MyRoom(), W::RecvRoomReadyNotify{call.UserId(), seat.isReady}, call.UserId());
}

/// A member's cards have changed: the others hear it, and her new strength.
template <class Notify>
void TellChange(RoomCall& call, Seat& seat, const Notify& notify) {
    Room& room = call.MyRoom();
    // Worked out from the deck as it stands now, so callers must finish their edits before
    // calling. The change itself skips the sender, while the new total goes to her as well.
    seat.summary.total_param = TotalParamOf(seat.deck);
    call.rooms.TellRoom(room, notify, call.UserId());
    call.rooms.TellRoom(room, W::RecvPlayerTotalParamNotify{call.UserId(), seat.summary.total_param});
}

void RoomMainCardChange(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomMainCardChange& request) {
    Seat& seat = GatheringSeat(call);
    // Copied out of the account, so the card stays valid while the deck is rearranged.
    const CardDataP chosen = OwnedCard(call.MyAccount(), request.card_uniqid);
    // A card of her own unit changes places with the main card, as her game has it, so that none stands
    // twice.
    for (BattleCardDataP& slot : seat.deck.under_card_list)
        if (HoldsCard(slot, chosen.card_uniqid)) {
            // With main card 10 and card 11 in this slot, choosing 11 leaves 10 here and makes 11
            // the main card. Without a main card the slot is left empty but stays in the list.
            slot.card_data.clear();
            if (seat.deck.main_card_data->card_uniqid != 0)
                slot.card_data.push_back(*seat.deck.main_card_data);
        }
    // Must follow the loop, which still needs the old main card to put into the slot.
    seat.deck.main_card_data = chosen;
    TellChange(call, seat, W::RecvRoomMainCardChangeNotify{call.UserId(), *seat.deck.main_card_data});
}

void RoomMainCardCostumeChange(RoomCall& call,
                               const WebSocketProtocol::JsonSendParamRoomMainCardCostumeChange& r) {
    Seat& seat = GatheringSeat(call);
    // Refers to the seat's copy of the card, so the costume is changed for this room's deck and
    // not in the account's card list.
    CardDataP& card = *seat.deck.main_card_data;
    Require(card.card_id != 0, ERROR_CARD_NOT_FOUND);
    card.costume_bodyid = r.costume_bodyid;
    card.costume_headid = r.costume_headid;
    card.costume_faceid = r.costume_faceid;
    card.costume_backid = r.costume_backid;
    card.costume_head_disp_flag = r.costume_head_disp_flag;
    card.costume_face_disp_flag = r.costume_face_disp_flag;
    card.costume_back_disp_flag = r.costume_back_disp_flag;
    TellChange(call, seat,
               W::RecvRoomMainCardCostumeChangeNotify{
                   call.UserId(), r.costume_bodyid, r.costume_headid, r.costume_faceid, r.costume_backid,
                   r.costume_head_disp_flag, r.costume_face_disp_flag, r.costume_back_disp_flag});
}

void RoomMainCardAbilityChange(RoomCall& call,
                               const WebSocketProtocol::JsonSendParamRoomMainCardAbilityChange& r) {
    Seat& seat = GatheringSeat(call);
    CardDataP& card = *seat.deck.main_card_data;
    Require(card.card_id != 0, ERROR_CARD_NOT_FOUND);
    // As with the costume, only the seat's copy changes; the four abilities are replaced together,
    // not merged with the old ones.
    std::tie(card.ability_id1, card.ability_id2, card.ability_id3, card.ability_id4) =
        std::tuple(r.ability_id1, r.ability_id2, r.ability_id3, r.ability_id4);
    TellChange(call, seat,
               W::RecvRoomMainCardAbilityChangeNotify{call.UserId(), r.ability_id1, r.ability_id2,
                                                      r.ability_id3, r.ability_id4});
}

void RoomUnderCardChange(RoomCall& call, const WebSocketProtocol::JsonSendParamRoomUnderCardChange& request) {
    Seat& seat = GatheringSeat(call);
    List<BattleCardDataP>& slots = seat.deck.under_card_list;
    // Slots count from 1, and a card put one past those held adds a slot; only a slot held can be emptied.
    const size_t last = slots.size() + (request.card_uniqid != 0 && slots.size() < MAX_UNDER_CARDS);
    // With 4 slots held, a card may go to slots 1 to 5, but a removal only to 1 to 4. At 9 slots
    // nothing can be added, and slot 0 is refused, which keeps the index below from wrapping.
    Require(request.slot_num >= 1 && request.slot_num <= last, ERROR_ROOM_PARAM_INVALID);
    // Grown before the reference to the slot is taken, since adding to the list may move its
    // elements.
    if (request.slot_num > slots.size()) slots.emplace_back();
    BattleCardDataP& slot = slots[request.slot_num - 1];
    if (request.card_uniqid == 0) {
        // The slot is emptied rather than erased, so later slots keep their numbers.
        slot.card_data.clear();
        return TellChange(call, seat, W::RecvRoomUnderCardRemoveNotify{call.UserId(), request.slot_num});
    }
    // Kept in a local because the card below refers into it until the end of the method.
    const Account account = call.MyAccount();
    const CardDataP& card = OwnedCard(account, request.card_uniqid);
    // Unlike RoomMainCardChange, this does not swap with the main card; it refuses.
    Require(card.card_uniqid != seat.deck.main_card_data->card_uniqid, ERROR_CARD_IN_DECK);
    // A card from another slot leaves there the card it replaces, or nothing.
    for (BattleCardDataP& other : slots)
        if (&other != &slot && HoldsCard(other, card.card_uniqid)) other.card_data = slot.card_data;
    // Written last, because the loop hands over this slot's old content. With A in slot 2 and B in
    // slot 5, putting B into slot 2 first gives A to slot 5, then B lands here.
    slot.card_data = {card};
    TellChange(call, seat, W::RecvRoomUnderCardChangeNotify{call.UserId(), request.slot_num, card});
}

/// Stamps go to everybody in the room, the sender too, in the room and in the live.
void Stamp(RoomCall& call, const WebSocketProtocol::JsonSendParamStamp& request) {
    // No phase is checked, which is what lets stamps through during the live.
    call.rooms.TellRoom(call.MyRoom(), W::RecvStampNotify{call.UserId(), request.stamp_id});
}

} // namespace

// The handlers above are local to this file, so a new one can be reached only once it is added
// here.
void AddCoopRoomHandlers(Rooms& rooms) {
    rooms.Add(RoomCreate);
    rooms.Add(RoomJoin);
    rooms.Add(RoomLeave);
    rooms.Add(RoomKick);
    rooms.Add(RoomReady);
    rooms.Add(RoomMainCardChange);
    rooms.Add(RoomMainCardCostumeChange);
    rooms.Add(RoomMainCardAbilityChange);
    rooms.Add(RoomUnderCardChange);
    rooms.Add(Stamp);
}

} // namespace kelm::server
