#pragma once

// The room server's own state, shared by the files of this folder only.

#include "base/log.h"
#include "core/json.h"
#include "net/result_code.h"
#include "net/wire_format.h"
#include "server/account.h"
#include "server/call.h"
#include "server/socket_peer.h"

#include <deque>
#include <map>

namespace kelm::server {

/// How long a room waits for its members to start a live, in seconds.
constexpr u32 ROOM_LIFETIME = 30 * 60;
/// How long a live waits for a member that does not finish loading or playing; then it goes on without her.
constexpr u32 LOADING_PATIENCE = 30;
constexpr u32 PLAYING_PATIENCE = 10 * 60;

/// One connection, and the items it is owed by the request being served.
struct Link {
    SocketPeer* peer = nullptr;
    u64 userId = 0; ///< 0 until CONNECT was accepted.
    string address; ///< "host:port", as the client reached the server.
    string outbox;
};

enum class RoomKind : u8 { Coop, RankBattle, FreeBattle, PlayerIdBattle };
enum class Phase : u8 { Gathering, Loading, Playing, Ended };

/// A producer in a room. A seat that nobody holds is the computer's, and has no `Seat`.
struct Seat {
    u64 userId = 0;
    POSITION_TYPE position = POSITION_TYPE::CENTER;
    RoomPlayerSummaryDataP summary;
    DeckDataP deck;                ///< Of a co-op room.
    MultiBattleDataP battleRecord; ///< Of a battle room.
    /// Of a battle room: the main cards in position order, then the under cards.
    List<BattleCardDataP> cards;
    bool isReady = false;
    bool hasLoaded = false;
    bool hasEnded = false;
    bool isGone = false; ///< Left or lost during the live; the seat is the computer's from then on.
    LiveFeats report;    ///< What the seat's own player sent at the end.
    /// The seat's own voltage rates, as its screen ended with them: in a co-op live, the unit's.
    VoltageRateDataP voltage;
    string resultItems;        ///< The result information and pushes, kept for the result request.
    bool isResultTold = false; ///< Her player has been given `resultItems`, by her link or by the API.
};

struct Room {
    u32 id = 0;
    RoomKind kind = RoomKind::Coop;
    RoomSettingDataP setting; ///< Of a co-op room.
    u32 expire = 0;           ///< Unix seconds.
    u64 hostId = 0;
    u64 guestId = 0; ///< Of a matched battle: the only one who may join.
    List<Seat> seats;
    Phase phase = Phase::Gathering;
    u32 phaseSince = 0;
    u32 appealTimingPatternId = 0;

    bool IsBattle() const { return kind != RoomKind::Coop; }
    Seat* Find(u64 userId);
    /// The seats whose players are still in the live.
    List<Seat*> Present();
    bool IsFull() const;
};

/// A refusal of the link rather than of the request: answered as a refused reply, or as ERROR_NOTIFY where no
/// request can be read.
struct Offence {
    RESULT_CODE code;
};

class Rooms;

/// One request being served.
struct RoomCall {
    Rooms& rooms;
    Link& link;
    u32 now;

    u64 UserId() const { return link.userId; }
    /// The caller's account as it is stored.
    Account MyAccount() const;
    /// The caller's room; refuses the request if there is none.
    Room& MyRoom() const;
    Seat& MySeat() const;
    /// Refuses unless the caller hosts the room.
    void RequireHost(const Room& room) const;
};

/// Serves one request id.
struct RoomHandler {
    /// Returns the reply's JSON.
    std::function<string(RoomCall&, string_view json)> answer;
    /// The reply's JSON for a request that was refused or failed.
    string (*refuse)(RESULT_CODE);
};

class Rooms {
public:
    Rooms(AccountStore& store, std::function<u32()> clock);

    AccountStore& store;
    std::function<u32()> clock;
    std::map<SocketPeer*, Link> links;
    std::map<u64, SocketPeer*> linkOfUser;
    std::map<u32, Room> rooms;
    std::map<u64, u32> roomOfUser;
    std::map<i32, RoomHandler> handlers;
    std::deque<u64> rankQueue, freeQueue; ///< Producers waiting for an opponent.
    u32 nextRoomId = 0;
    List<SocketPeer*> owed; ///< The links whose outbox holds something, so that a flush need not visit all.
    /// By producer: the pushes of what a live paid her that no link of the rooms will bring her any more, in
    /// the game API's form, for the API's next reply to her.
    std::map<u64, string> unheard;

    template <class Request, class Reply>
    void Add(Reply (*handler)(RoomCall&, const Request&)) {
        using ReplyRecord = typename Request::Reply;
        handlers[Request::Id].refuse = &RefusalReply<ReplyRecord>;
        handlers[Request::Id].answer = [handler](RoomCall& call, string_view json) {
            try {
                Request request;
                Routes::Read(json, &request, TypeOf<Request>());
                ReplyRecord reply;
                if constexpr (std::is_void_v<Reply>)
                    handler(call, request);
                else
                    reply = handler(call, request);
                return JsonManager::ToJson(reply);
            } catch (const Refusal& refusal) {
                // A link that has not yet said whose it is is dropped instead.
                if (call.link.userId == 0) throw;
                return RefusalReply<ReplyRecord>(refusal.code);
            }
        };
    }

    /// Answers request `rpc` with item `rpc + 1`, a refusal or a failure with its result code; false when the
    /// link is a stranger's that was refused and is to be closed.
    bool Serve(Link& link, i32 rpc, string_view json);

    /// Queues an item for a producer, if she is connected.
    void Tell(u64 userId, i32 id, string_view json);
    template <class Item>
    void Tell(u64 userId, const Item& item) {
        Tell(userId, Item::Id, JsonManager::ToJson(item));
    }
    /// To every producer still in the room, but `except`.
    template <class Item>
    void TellRoom(const Room& room, const Item& item, u64 except = 0) {
        const string json = JsonManager::ToJson(item);
        for (const Seat& seat : room.seats)
            if (!seat.isGone && seat.userId != except) Tell(seat.userId, Item::Id, json);
    }
    /// Where the items owed to a link gather until `Flush`.
    string& OutboxOf(Link& link);
    /// Adds the items of a payload.
    void OweItems(Link& link, string_view items);
    /// Sends each link what it is owed, as one frame; to a link whose last frame is still on its way, only
    /// when `isUrgent`.
    void Flush(bool isUrgent = false);

    Room& Open(RoomKind kind, u64 hostId, u32 now);
    /// Seats a producer; a room that takes a member waits `ROOM_LIFETIME` from then, and its members hear so.
    Seat& Sit(Room& room, u64 userId, POSITION_TYPE position);
    /// Takes a producer out of her room, whatever its phase, and tells those who stay.
    void Leave(u64 userId, bool isKicked = false);
    /// Gives the seat of a producer who is not keeping up to the computer, as if she had left, but tells
    /// nobody.
    void LeaveOut(Room& room, Seat& seat);
    /// Leaves out a producer whom the live no longer waits for, and closes her link: her screen, still
    /// waiting for the live to start, hears that it has lost the room.
    void ShutOut(Room& room, Seat& seat);
    /// Keeps in `unheard` the pushes of a paid seat whose player has not been told her result, once the room
    /// can no longer tell her: she has gone, or the room is over.
    void OweUnheard(Seat& seat);
    void Break(Room& room);
    /// Moves a room on when every seat has done what its phase waits for.
    void Advance(Room& room, u32 now);

    /// The master skills that a producer's idols of these cards have learnt, which a live puts to work.
    List<MasterSkillDataP> MasterSkillsOf(u64 userId, const List<CardDataP>& cards) const;
};

// One for each file of this folder.
void AddLinkHandlers(Rooms& rooms);
void AddCoopRoomHandlers(Rooms& rooms);
void AddCoopLiveHandlers(Rooms& rooms);
void AddBattleHandlers(Rooms& rooms);

/// Id 0 is the normal appeal; any other must be a row of the appeal table, or the clients could not show it.
void RequireKnownAppeal(const LiveAppealDataP& appeal);

/// Steps of a co-op room's life, in coop_live.cpp.
void AdvanceCoop(Rooms& rooms, Room& room, u32 now);
/// Hands a co-op live to another producer when its host has gone.
void ChangeCoopHost(Rooms& rooms, Room& room);
void AdvanceBattle(Rooms& rooms, Room& room, u32 now);

} // namespace kelm::server
