/*
 * Runs the real-time link from socket to handler and back. RoomServer takes the socket events, and
 * Received hands each readable frame to Rooms::Serve, which picks the handler by request id.
 * Replies and notices are not sent at once but gather in each link's outbox until a flush signs
 * them and sends them as one frame. Rooms holds the state that the handlers share; its maps from
 * producer to link and from producer to room must change together with the links and rooms they
 * name. Tick moves on or ends the rooms whose time has run out.
 */
#include "server/room/room_server.h"

#include "core/codecs.h"
#include "core/date_time.h"
#include "master/live/live_appeal.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"
#include "server/http_server.h"
#include "server/player.h"
#include "server/room/room_frame.h"
#include "server/room/room_pay.h"
#include "server/room/rooms.h"

namespace kelm::server {

Seat* Room::Find(u64 userId) {
    return FindBy(seats, &Seat::userId, userId);
}

List<Seat*> Room::Present() {
    List<Seat*> present;
    for (Seat& seat : seats)
        if (!seat.isGone) present.push_back(&seat);
    return present;
}

bool Room::IsFull() const {
    // Counts the seats of players who are gone too. While a room gathers there are none, because
    // Leave erases them.
    return seats.size() >= (IsBattle() ? 2 : 5);
}

Account RoomCall::MyAccount() const {
    return rooms.store.Load(UserId()).value();
}

Room& RoomCall::MyRoom() const {
    const auto found = rooms.roomOfUser.find(UserId());
    Require(found != rooms.roomOfUser.end(), RESULT_CODE::ERROR_ROOM_NOT_JOIN);
    // An entry of `roomOfUser` must name a room that exists, or `at` throws; LeaveOut and Break
    // drop the entries before a room is erased.
    return rooms.rooms.at(found->second);
}

Seat& RoomCall::MySeat() const {
    return Required(MyRoom().Find(UserId()), RESULT_CODE::ERROR_ROOM_NOT_JOIN);
}

void RoomCall::RequireHost(const Room& room) const {
    Require(room.hostId == UserId(), RESULT_CODE::ERROR_ROOM_HOST_ONLY);
}

void RequireKnownAppeal(const LiveAppealDataP& appeal) {
    Require(appeal.live_appeal_id == 0 ||
                FindAt(LiveAppealTable::List(), &LiveAppealMst::LiveAppealId, appeal.live_appeal_id),
            RESULT_CODE::ERROR_ROOM_PARAM_INVALID);
}

Rooms::Rooms(AccountStore& store, std::function<u32()> clock) : store(store), clock(std::move(clock)) {
    AddLinkHandlers(*this);
    AddCoopRoomHandlers(*this);
    AddCoopLiveHandlers(*this);
    AddBattleHandlers(*this);
}

// An unknown id throws out of here, and Received answers it with an error notice. From the `try`
// on, a refusal or failure becomes the reply to the request itself.
bool Rooms::Serve(Link& link, i32 rpc, string_view json) {
    const auto handler = handlers.find(rpc);
    // Not a request, so there is no reply to give.
    if (handler == handlers.end()) throw Offence{RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY};
    // Every request has its reply, a refused one too, so that the caller's own refusal handling runs.
    RESULT_CODE refused = RESULT_CODE::SUCCESS;
    try {
        // A link that another of the same producer has replaced speaks for nobody.
        const auto current = linkOfUser.find(link.userId);
        // A stranger's id 0 has no entry in `linkOfUser`, so this is false for her too. CONNECT
        // alone is let through, since it is what makes the entry.
        const bool speaksForUser = current != linkOfUser.end() && current->second == link.peer;
        if (!speaksForUser && rpc != WebSocketProtocol::JsonSendParamConnect::Id)
            throw Offence{RESULT_CODE::ERROR_SESSION};
        RoomCall call{*this, link, clock()};
        // The reply is appended after the handler has run, so whatever the handler told the caller
        // stands before it in the frame.
        WireFormat::AppendItem(OutboxOf(link), rpc + 1, handler->second.answer(call, json));
        return true;
    } catch (const Refusal& refusal) {
        // For a handler made by Add this is a stranger's refusal; a known producer's has already
        // become a reply there.
        refused = refusal.code;
    } catch (const Offence& offence) {
        refused = offence.code;
    } catch (const std::exception& error) {
        // A fault of ours: the request fails, but the server and the other rooms go on.
        Log::Warning("【Room】A request failed: {}", error.what());
        refused = RESULT_CODE::ERROR_GENERIC;
    }
    WireFormat::AppendItem(OutboxOf(link), rpc + 1, handler->second.refuse(refused));
    // A stranger is not heard out.
    return link.userId != 0;
}

void Rooms::Tell(u64 userId, i32 id, string_view json) {
    const auto peer = linkOfUser.find(userId);
    // `at` relies on Closed removing a link from both maps. An item for a producer without a link
    // is dropped, which is why payments are also kept in the seat.
    if (peer != linkOfUser.end()) WireFormat::AppendItem(OutboxOf(links.at(peer->second)), id, json);
}

string& Rooms::OutboxOf(Link& link) {
    // An outbox must be reached through here before it is filled, or its link is missing from
    // `owed` and Flush passes it by. Two calls before the first item list the link twice, which
    // Flush tolerates.
    if (link.outbox.empty()) owed.push_back(link.peer);
    return link.outbox;
}

void Rooms::OweItems(Link& link, string_view items) {
    string& outbox = OutboxOf(link);
    // Items are parted by "#": "A" and "B" become "A#B", while an empty side adds no separator and
    // so no empty item.
    outbox.append(outbox.empty() || items.empty() ? "" : "#").append(items);
}

void Rooms::Flush(bool isUrgent) {
    List<SocketPeer*> waiting;
    for (SocketPeer* peer : std::exchange(owed, {})) {
        const auto link = links.find(peer);
        // The link may have closed since it was listed, so the peer is only a key until it is
        // found. An empty outbox is a second listing whose items have already gone.
        if (link == links.end() || link->second.outbox.empty()) continue;
        // While a frame is on its way out, what follows gathers, to leave in one frame once it has gone.
        if (peer->IsSending() && !isUrgent)
            waiting.push_back(peer);
        else
            peer->SendText(SignServerPayload(std::exchange(link->second.outbox, {})));
    }
    // Added to the list rather than replacing it, so that links listed while this flush was
    // sending are kept.
    owed.insert(owed.end(), waiting.begin(), waiting.end());
}

// The room starts without seats; the caller has to Sit the host. The first number lies from
// 100,000 to 899,999: a clock of 1,700,000,123 gives 100,123.
Room& Rooms::Open(RoomKind kind, u64 hostId, u32 now) {
    // Numbers follow on from one that differs from run to run, so that a room of an earlier run is not found.
    if (nextRoomId == 0) nextRoomId = 100'000 + now % 800'000;
    while (rooms.contains(nextRoomId)) ++nextRoomId;
    // The map keeps this reference good while other rooms come and go, until this room itself is
    // erased.
    Room& room = rooms[nextRoomId];
    room.id = nextRoomId++;
    room.kind = kind;
    room.hostId = hostId;
    room.expire = now + ROOM_LIFETIME;
    room.phaseSince = now;
    return room;
}

Seat& Rooms::Sit(Room& room, u64 userId, POSITION_TYPE position) {
    const Account account = store.Load(userId).value();
    Seat& seat = room.seats.emplace_back();
    seat.userId = userId;
    seat.position = position;
    seat.summary = RoomPlayerSummaryOf(account.state.player_data);
    // The stored record keeps the power she signed up with; the others see that of the unit she has now.
    seat.summary.total_param = MainDeckTotalParam(account.state);
    seat.battleRecord = account.state.player_data.multi_battle_data;
    // An earlier entry is overwritten without leaving its room, so the producer must not be seated
    // elsewhere when this is called.
    roomOfUser[userId] = room.id;
    const u32 expire = clock() + ROOM_LIFETIME;
    // The new seat is already counted, so the first to sit causes no notice, and a later one is
    // left out of it by the last argument.
    if (room.seats.size() > 1 && expire != room.expire)
        TellRoom(room, WebSocket::RecvRoomUpdateExpireNotify{expire}, userId);
    room.expire = expire;
    return seat;
}

List<MasterSkillDataP> Rooms::MasterSkillsOf(u64 userId, const List<CardDataP>& cards) const {
    const Account account = store.Load(userId).value();
    List<MasterSkillDataP> skills;
    // The skills follow the order of the cards. A card with id 0 adds nothing, and CharaIdOf is
    // not asked about it.
    for (const CardDataP& card : cards)
        for (const MasterSkillDataP& skill : account.state.master_skill_list)
            if (card.card_id != 0 && skill.chara_id == CharaIdOf(card)) skills.push_back(skill);
    return skills;
}

void Rooms::Break(Room& room) {
    for (Seat& seat : room.seats) {
        // LeaveOut has already settled a gone seat. Its producer may have joined another room
        // since, and the erase below would then drop that newer entry.
        if (seat.isGone) continue;
        OweUnheard(seat);
        Tell(seat.userId,
             room.IsBattle() ? WebSocket::RecvBattleRoomBreakNotify::Id : WebSocket::RecvRoomBreakNotify::Id,
             "{}");
        roomOfUser.erase(seat.userId);
    }
    std::erase(rankQueue, room.hostId);
    // `room` is destroyed here, so a caller must not touch it once Break has returned.
    rooms.erase(room.id);
}

void Rooms::Leave(u64 userId, bool isKicked) {
    const auto found = roomOfUser.find(userId);
    if (found == roomOfUser.end()) return;
    Room& room = rooms.at(found->second);
    if (isKicked) Tell(userId, WebSocket::RecvRoomKickNotify{});

    const bool isGathering = room.phase == Phase::Gathering;
    LeaveOut(room, *room.Find(userId));
    // Before the live the place becomes free for another member. Later the seat has to stay,
    // marked as gone, because the live goes on with it.
    if (isGathering) std::erase_if(room.seats, &Seat::isGone);
    if (room.Present().empty()) return (void)rooms.erase(room.id);
    // Before the live, a room without its host is over; during it, another member carries on.
    if (room.hostId == userId && isGathering) return Break(room);

    if (room.IsBattle())
        TellRoom(room, WebSocket::RecvBattleRoomLeaveNotify{userId});
    else
        TellRoom(room, WebSocket::RecvRoomLeaveNotify{userId});
    // Those who stay hear who left before the live gets a new host; a battle keeps its host id as
    // it is.
    if (room.hostId == userId && !room.IsBattle()) ChangeCoopHost(*this, room);
    // The phase may have been waiting for this producer alone, so the room is looked at again now
    // rather than at the next tick.
    Advance(room, clock());
}

// Only marks the seat and drops the producer's entry; erasing the seat and advancing the room are
// left to the caller.
void Rooms::LeaveOut(Room& room, Seat& seat) {
    seat.isGone = true;
    roomOfUser.erase(seat.userId);
    OweUnheard(seat);
}

void Rooms::ShutOut(Room& room, Seat& seat) {
    LeaveOut(room, seat);
    const auto link = linkOfUser.find(seat.userId);
    if (link == linkOfUser.end()) return;
    // Sends even while an earlier frame is on its way, because nothing can follow once the link is
    // closed. When Closed runs for it, Leave finds no room entry and does not touch this room
    // again.
    Flush(true);
    link->second->Close();
}

void Rooms::OweUnheard(Seat& seat) {
    // Nothing is kept for a seat that has not been paid or whose player already has her result.
    if (seat.resultItems.empty() || seat.isResultTold) return;
    const string pushes = ApiPushesOf(seat.resultItems);
    if (pushes.empty()) return;
    string& owed = unheard[seat.userId];
    owed.append(owed.empty() ? "" : "#").append(pushes);
    // Marks the payment as handed over, so that a second call for this seat does not add the same
    // pushes again.
    seat.isResultTold = true;
}

void Rooms::Advance(Room& room, u32 now) {
    if (room.IsBattle())
        AdvanceBattle(*this, room, now);
    else
        AdvanceCoop(*this, room, now);
}

RoomServer::RoomServer(AccountStore& store, std::function<u32()> clock)
    : m_rooms(std::make_unique<Rooms>(store, std::move(clock))) {}

// Defined here because the header only declares Rooms, and the `unique_ptr` needs the whole type
// to delete it.
RoomServer::~RoomServer() = default;

bool RoomServer::Admits(const HttpRequest& upgrade) const {
    // Judges the upgrade request alone; which producer is speaking is settled later, by CONNECT.
    return SecretsEqual(FindHeader(upgrade.Headers, "Authorization"), WireFormat::BasicAuthorization());
}

void RoomServer::Opened(SocketPeer& peer, const HttpRequest& upgrade) {
    // Creates the link with user id 0, a stranger until Connect fills it in.
    Link& link = m_rooms->links[&peer];
    link.peer = &peer;
    link.address = HostOf(upgrade);
}

void RoomServer::Received(SocketPeer& peer, const Bytes& frame, bool isText) {
    Link& link = m_rooms->links.at(&peer);
    const auto refuse = [&](RESULT_CODE code) {
        WireFormat::AppendItem(m_rooms->OutboxOf(link), WebSocket::RecvErrorNotify::Id,
                               JsonManager::ToJson(WebSocket::RecvErrorNotify{code}));
    };
    // Flushes urgently first, so that the refusal just queued goes out before the link closes.
    const auto dismiss = [&] {
        m_rooms->Flush(true);
        peer.Close();
    };
    const auto read = ReadClientFrame(frame, isText);
    try {
        if (const FrameFault* fault = std::get_if<FrameFault>(&read)) {
            Log::Warning("【Room】A frame {}",
                         *fault == FrameFault::Unreadable ? "does not read" : "is not signed");
            throw Offence{RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY};
        }
        const ClientFrame& request = std::get<ClientFrame>(read);
        if (!m_rooms->Serve(link, request.rpc, request.json)) dismiss();
    } catch (const Offence& offence) {
        refuse(offence.code);
        // A known producer keeps her link after a bad frame and gets only the notice; a stranger
        // is closed.
        if (link.userId == 0) dismiss();
    }
}

void RoomServer::Closed(SocketPeer& peer) {
    // A copy, because the next line destroys the stored link while its user id is still needed.
    const Link link = m_rooms->links.at(&peer);
    m_rooms->links.erase(&peer);
    const auto current = m_rooms->linkOfUser.find(link.userId);
    // A stranger has no entry, and a link that was replaced is not the current one. Going on for
    // the latter would take the producer out of a room that she still holds through her new link.
    if (current == m_rooms->linkOfUser.end() || current->second != &peer) return;
    // Has to come before Leave: with the entry still there, Tell would look up a link that is
    // already erased, and `at` would throw.
    m_rooms->linkOfUser.erase(current);
    std::erase(m_rooms->rankQueue, link.userId);
    std::erase(m_rooms->freeQueue, link.userId);
    m_rooms->Leave(link.userId);
}

void RoomServer::Flush() {
    m_rooms->Flush();
}

void RoomServer::Tick() {
    const u32 now = m_rooms->clock();
    // The ids are copied first because breaking or advancing a room can erase it from the map
    // being walked; each one is then looked up again.
    List<u32> ids;
    for (const auto& [id, room] : m_rooms->rooms) ids.push_back(id);
    for (const u32 id : ids) {
        const auto found = m_rooms->rooms.find(id);
        if (found == m_rooms->rooms.end()) continue;
        Room& room = found->second;
        // An ended room gets the longer patience too. With `phaseSince` at 1000, loading is
        // overdue from 1030, playing and ended from 1600.
        const u32 patience = room.phase == Phase::Loading ? LOADING_PATIENCE : PLAYING_PATIENCE;
        const bool isOverdue = now >= room.phaseSince + patience;
        // A room is over once nobody has started its live in time, or long after the live has ended.
        if ((room.phase == Phase::Gathering && now >= room.expire) ||
            (room.phase == Phase::Ended && isOverdue))
            m_rooms->Break(room);
        else if (room.phase != Phase::Gathering && isOverdue)
            m_rooms->Advance(room, now);
    }
    m_rooms->Flush();
}

List<RoomSummaryDataP> RoomServer::FindCoopRooms(u32 liveId, ROOM_GUIDANCE_TYPE guidance,
                                                 string_view ownerName) const {
    List<RoomSummaryDataP> found;
    for (auto& [id, room] : m_rooms->rooms) {
        if (room.IsBattle() || room.phase != Phase::Gathering || room.IsFull()) continue;
        const RoomSettingDataP& setting = room.setting;
        if (liveId != 0 && setting.live_id != liveId) continue;
        if (guidance != ROOM_GUIDANCE_TYPE::NONE && setting.room_guidance_type != guidance) continue;
        // A gathering room has its host seated, since Leave breaks it when she goes, so the
        // pointer is followed without a check.
        const Seat& host = *const_cast<Room&>(room).Find(room.hostId);
        if (!ownerName.empty() && host.summary.name.find(ownerName) == string::npos) continue;
        // The password is cleared in a copy; searchers learn only from the flag, taken from the
        // real setting, that there is one.
        RoomSettingDataP shown = setting;
        shown.password.clear();
        found.push_back({.room_id = room.id,
                         .room_setting_data = shown,
                         .password_flag = static_cast<u8>(!setting.password.empty()),
                         .player_name = host.summary.name,
                         .player_level = host.summary.level,
                         .player_title_id = host.summary.title_id,
                         .favorite_chara_id = host.summary.favorite_chara_id,
                         .user_num = static_cast<u8>(room.seats.size())});
    }
    return found;
}

string RoomServer::TakeUnheard(u64 userId) {
    const auto found = m_rooms->unheard.find(userId);
    if (found == m_rooms->unheard.end()) return {};
    return std::move(m_rooms->unheard.extract(found).mapped());
}

u32 RoomServer::FindBattleRoomOf(string_view playerId) const {
    for (auto& [id, room] : m_rooms->rooms) {
        // Ranked and free battle rooms are passed over, so a player id does not lead into a
        // matched battle.
        if (room.kind != RoomKind::PlayerIdBattle || room.phase != Phase::Gathering || room.IsFull())
            continue;
        if (GameIdOf(room.hostId) == playerId) return id;
    }
    return 0;
}

// The messages of the link itself.

void Connect(RoomCall& call, const WebSocketProtocol::JsonSendParamConnect& request) {
    // A session names one account; a link, once introduced, keeps its producer.
    const u64 owner = call.rooms.store.FindSession(request.session_id);
    // The session must exist and belong to the producer named in the request. A link may connect
    // again, but only as the same producer.
    if (owner == 0 || owner != request.user_id || (call.UserId() != 0 && call.UserId() != owner))
        throw Offence{RESULT_CODE::ERROR_SESSION};
    Require(call.rooms.store.Load(owner).value().HasPlayer(), RESULT_CODE::ERROR_PLAYER_NOT_FOUND);
    // Set only after the checks, so that a link refused above still counts as a stranger and Serve
    // has it closed.
    call.link.userId = owner;
    SocketPeer*& current = call.rooms.linkOfUser[owner];
    // A second link of the same producer takes over; the first is closed and no longer speaks for her.
    if (current && current != call.link.peer) current->Close();
    // From here on the older link fails the check in Serve, and its closing leaves the room alone,
    // so a producer who reconnects keeps her seat.
    current = call.link.peer;
}

WebSocket::RecvPingR Ping(RoomCall& call, const WebSocketProtocol::JsonSendParamPing&) {
    return {RESULT_CODE::SUCCESS, DateManager::DateTimeFromUnixTime(call.now).ToString()};
}

void CheatCommand(RoomCall&, const WebSocketProtocol::JsonSendParamCheatCommand&) {
    throw Refusal{RESULT_CODE::ERROR_NOT_COMPLIANT};
}

void DebugRoomDisplay(RoomCall&, const WebSocketProtocol::JsonSendParamDebugRoomDisplay&) {
    throw Refusal{RESULT_CODE::ERROR_NOT_COMPLIANT};
}

// Add reads the request and reply types off each function's signature; a `void` handler is
// answered with a default reply record. The two that only refuse are registered as well, so that a
// known producer gets a refused reply to them and not the notice for an unknown id.
void AddLinkHandlers(Rooms& rooms) {
    rooms.Add(Connect);
    rooms.Add(Ping);
    rooms.Add(CheatCommand);
    rooms.Add(DebugRoomDisplay);
}

} // namespace kelm::server
