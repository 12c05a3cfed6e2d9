#pragma once

#include "base/action.h"
#include "userdata/rooms/multiplay_check_status.h"
#include "userdata/rooms/room_data.h"

namespace kelm::Protocol {

void SendMultiplayCheckStatus(Action<Ptr<MultiplayCheckStatus>> onCompleted);
/// Each id becomes a live; one that the table lacks is offered as a normal live without names.
void SendGetCoopLiveList(Action<PtrList<CoopLiveData>> onCompleted);
/// Answers with the matching server's address.
void SendGetMatchingServer(Action<string> onCompleted);
void SendGetCoopRoomList(u32 liveId, ROOM_GUIDANCE_TYPE guidance, const string& ownerName,
                         Action<PtrList<RoomSummaryData>> onCompleted);
/// Answers with the id of that player's battle room and its server's address; a refusal is told in its dialog
/// alone.
void SendPlayerIdRoomSearch(const string& playerId, Action<u32, string> onCompleted);

} // namespace kelm::Protocol
