// A co-op live: its start, the moves relayed between the members, the host's hand-over and the result.

#include "master/live/coop_live.h"
#include "core/sequence.h"
#include "master/live/appeal_timing.h"
#include "master/live/live_appeal.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/room.h"
#include "server/room/battle_outcome.h"
#include "server/room/room_pay.h"
#include "server/room/rooms.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
namespace W = WebSocket;

Room& CoopRoom(RoomCall& call, Phase phase) {
    Room& room = call.MyRoom();
    Require(!room.IsBattle(), ERROR_ROOM_NOT_JOIN);
    Require(room.phase == phase, ERROR_ROOM_PARAM_INVALID);
    return room;
}

/// A computer's seat: a place of the unit that no producer still in the live holds.
void RequireComputerSeat(Room& room, POSITION_TYPE position) {
    Require(position >= POSITION_TYPE::CENTER && position <= POSITION_TYPE::RIGHT_SIDE,
            ERROR_ROOM_PARAM_INVALID);
    const Seat* seat = FindBy(room.seats, &Seat::position, position);
    Require(!seat || seat->isGone, ERROR_ROOM_PARAM_INVALID);
}

void MoveTo(Room& room, Phase phase, u32 now) {
    room.phase = phase;
    room.phaseSince = now;
}

void CoopLiveStart(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveStart&) {
    Room& room = CoopRoom(call, Phase::Gathering);
    call.RequireHost(room);
    Require(std::ranges::all_of(room.seats,
                                [&](const Seat& seat) { return seat.isReady || seat.userId == room.hostId; }),
            ERROR_ROOM_NOT_READY_USER_EXISTS);
    const Ptr<CoopLiveMst> live = CoopLiveTable::FindAtLiveId(room.setting.live_id);
    Require(live != nullptr, ERROR_COOP_LIVE_NOT_OPEN);
    // Every member plays to the same appeal windows.
    const auto patterns = AppealTimingTable::FindAllAtMusicId(live->MusicId());
    room.appealTimingPatternId = patterns.empty() ? 0 : patterns[room.id % patterns.size()]->PatternId();
    W::RecvCoopLiveStartNotify notify{{}, room.appealTimingPatternId};
    for (const Seat& seat : room.seats)
        for (const MasterSkillDataP& skill :
             call.rooms.MasterSkillsOf(seat.userId, {*seat.deck.main_card_data}))
            notify.active_master_skill_list.push_back(skill);
    MoveTo(room, Phase::Loading, call.now);
    call.rooms.TellRoom(room, notify);
}

void CoopLiveLoadComplete(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveLoadComplete&) {
    Room& room = CoopRoom(call, Phase::Loading);
    call.MySeat().hasLoaded = true;
    AdvanceCoop(call.rooms, room, call.now);
}

/// Moves of the live are relayed to every member, the sender too, naming the seat.
void CoopLiveChangeTarget(RoomCall& call,
                          const WebSocketProtocol::JsonSendParamCoopLiveChangeTarget& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    call.rooms.TellRoom(room, W::RecvCoopLiveChangeTargetNotify{call.MySeat().position, request.target});
}

void CoopLiveUseAppeal(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveUseAppeal& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    RequireKnownAppeal(request.live_appeal_data);
    call.rooms.TellRoom(room,
                        W::RecvCoopLiveUseAppealNotify{call.MySeat().position, request.live_appeal_data});
}

void CoopLiveCpuChangeTarget(RoomCall& call,
                             const WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    call.RequireHost(room);
    RequireComputerSeat(room, request.position_type);
    call.rooms.TellRoom(room, W::RecvCoopLiveChangeTargetNotify{request.position_type, request.target});
}

void CoopLiveCpuUseAppeal(RoomCall& call,
                          const WebSocketProtocol::JsonSendParamCoopLiveCpuUseAppeal& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    call.RequireHost(room);
    RequireComputerSeat(room, request.position_type);
    RequireKnownAppeal(request.live_appeal_data);
    call.rooms.TellRoom(room,
                        W::RecvCoopLiveUseAppealNotify{request.position_type, request.live_appeal_data});
}

void CoopLiveRivalChangeTarget(RoomCall& call,
                               const WebSocketProtocol::JsonSendParamCoopLiveRivalChangeTarget& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    call.RequireHost(room);
    call.rooms.TellRoom(room, W::RecvCoopLiveRivalChangeTargetNotify{request.target});
}

void CoopLiveRivalUseAppeal(RoomCall& call,
                            const WebSocketProtocol::JsonSendParamCoopLiveRivalUseAppeal& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    call.RequireHost(room);
    RequireKnownAppeal(request.live_appeal_data);
    call.rooms.TellRoom(room,
                        W::RecvCoopLiveRivalUseAppealNotify{request.position_type, request.live_appeal_data});
}

/// Each client works out the voltage from the moves, so the rates are taken and never passed on.
void CoopLiveUpdateVoltageRate(RoomCall& call,
                               const WebSocketProtocol::JsonSendParamCoopLiveUpdateVoltageRate&) {
    CoopRoom(call, Phase::Playing);
}

void CoopLiveRivalUpdateVoltageRate(RoomCall& call,
                                    const WebSocketProtocol::JsonSendParamCoopLiveRivalUpdateVoltageRate&) {
    call.RequireHost(CoopRoom(call, Phase::Playing));
}

void CoopLiveEnd(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveEnd& request) {
    Room& room = CoopRoom(call, Phase::Playing);
    if (TakeLiveReport(call.MySeat(), request.json_live_data)) AdvanceCoop(call.rooms, room, call.now);
}

/// The result information and the pushes of what was paid come before the reply.
void CoopLiveResult(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveResult&) {
    CoopRoom(call, Phase::Ended);
    Seat& seat = call.MySeat();
    call.rooms.OweItems(call.link, seat.resultItems);
    seat.isResultTold = true;
}

void CoopLiveExit(RoomCall& call, const WebSocketProtocol::JsonSendParamCoopLiveExit&) {
    call.rooms.Leave(call.UserId());
}

void Settle(Rooms& rooms, Room& room, u32 now) {
    const Ptr<CoopLiveMst> live = CoopLiveTable::FindAtLiveId(room.setting.live_id);
    List<Seat*> players;
    for (Seat& seat : room.seats)
        if (seat.hasEnded) players.push_back(&seat);
    // A seat that nobody reported, the computer's or one left behind, is reckoned at the players' mean.
    u64 reported = 0;
    for (const Seat* seat : players) reported += seat->report.total_score;
    CoopUnitResult unit{.score = players.empty() ? 0 : reported * 5 / players.size()};
    // Every member applies the same moves, so any report's rates are those that every screen ended with.
    unit.isWon = !players.empty() && IsCoopWin(players.front()->voltage);
    // Who played to the end is paid even if she has gone since; she hears of it from the API.
    for (Seat& seat : room.seats) {
        if (!seat.hasEnded && seat.isGone) continue;
        seat.resultItems = PayCoopLive(rooms.store, seat.userId, *live, unit, seat.deck, now);
        if (seat.isGone) rooms.OweUnheard(seat);
    }
    MoveTo(room, Phase::Ended, now);
    rooms.TellRoom(room, W::RecvCoopLiveEndNotify{});
}

} // namespace

void AdvanceCoop(Rooms& rooms, Room& room, u32 now) {
    const List<Seat*> present = room.Present();
    if (room.phase == Phase::Loading) {
        const bool isLate = now >= room.phaseSince + LOADING_PATIENCE;
        if (!isLate && !std::ranges::all_of(present, &Seat::hasLoaded)) return;
        // Who has not loaded in time is shut out, and her seat is the computer's.
        for (Seat* seat : present)
            if (!seat->hasLoaded) rooms.ShutOut(room, *seat);
        if (room.Present().empty()) return (void)rooms.rooms.erase(room.id);
        if (room.Find(room.hostId)->isGone) ChangeCoopHost(rooms, room);
        W::RecvCoopLiveLoadCompleteNotify notify{room.hostId, {}};
        for (const Seat* seat : room.Present()) notify.user_id_list.push_back(seat->userId);
        MoveTo(room, Phase::Playing, now);
        rooms.TellRoom(room, notify);
    } else if (room.phase == Phase::Playing) {
        const bool isLate = now >= room.phaseSince + PLAYING_PATIENCE;
        if (isLate || std::ranges::all_of(present, &Seat::hasEnded)) Settle(rooms, room, now);
    }
}

void ChangeCoopHost(Rooms& rooms, Room& room) {
    const List<Seat*> present = room.Present();
    if (present.empty()) return;
    // The one nearest the centre carries on, so that every member can tell who it will be.
    const Seat* next = *std::ranges::min_element(present, {}, &Seat::position);
    room.hostId = next->userId;
    rooms.TellRoom(room, W::RecvCoopLiveChangeHostNotify{room.hostId});
}

void AddCoopLiveHandlers(Rooms& rooms) {
    rooms.Add(CoopLiveStart);
    rooms.Add(CoopLiveLoadComplete);
    rooms.Add(CoopLiveChangeTarget);
    rooms.Add(CoopLiveUseAppeal);
    rooms.Add(CoopLiveCpuChangeTarget);
    rooms.Add(CoopLiveCpuUseAppeal);
    rooms.Add(CoopLiveRivalChangeTarget);
    rooms.Add(CoopLiveRivalUseAppeal);
    rooms.Add(CoopLiveUpdateVoltageRate);
    rooms.Add(CoopLiveRivalUpdateVoltageRate);
    rooms.Add(CoopLiveEnd);
    rooms.Add(CoopLiveResult);
    rooms.Add(CoopLiveExit);
}

} // namespace kelm::server
