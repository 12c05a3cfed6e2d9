// The way into the real-time link: which multiplayer modes are open, where the room server is, and the
// rooms that a player can look up before connecting.

#include "protocol/messages/lobby.h"
#include "master/live/coop_live.h"
#include "server/call.h"
#include "server/room/room_server.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// The room server listens where the client reached the game API.
string ServerUrlOf(const Call& call) {
    return call.origin.substr(call.origin.find("://") + 3);
}

RecvMultiplayCheckStatusR MultiplayCheckStatus(Call& call, const RecvMultiplayCheckStatus&) {
    const ClosedModes& closed = call.closedModes;
    return {SUCCESS, closed.coop, closed.rankBattle, closed.freeBattle, closed.playerIdBattle};
}

RecvMatchingGetServerInfoR MatchingGetServerInfo(Call& call, const RecvMatchingGetServerInfo&) {
    return {SUCCESS, ServerUrlOf(call)};
}

RecvRoomSearchR RoomSearch(Call& call, const RecvRoomSearch& request) {
    RecvRoomSearchR reply{
        SUCCESS, call.rooms->FindCoopRooms(request.live_id, request.room_guidance_type, request.owner_name)};
    for (RoomSummaryDataP& room : reply.room_list) room.server_url = ServerUrlOf(call);
    return reply;
}

RecvRoomSearchPlayerIdR RoomSearchPlayerId(Call& call, const RecvRoomSearchPlayerId& request) {
    const u32 roomId = call.rooms->FindBattleRoomOf(request.player_id);
    Require(roomId != 0, ERROR_ROOM_NOT_EXISTS);
    return {SUCCESS, roomId, ServerUrlOf(call)};
}

void CoopLiveGetList(Call& call, const RecvCoopLiveGetList&) {
    RecvCoopLiveGetListInfoR info;
    for (const Ptr<CoopLiveMst>& live : CoopLiveTable::FindAllAtOpenTime(call.now))
        info.live_id_list.push_back(live->LiveId());
    call.Send(info);
}

} // namespace

void AddLobbyRoutes(Routes& routes) {
    routes.Add(MultiplayCheckStatus);
    routes.Add(MatchingGetServerInfo);
    routes.Add(RoomSearch);
    routes.Add(RoomSearchPlayerId);
    routes.Add(CoopLiveGetList);
}

} // namespace kelm::server
