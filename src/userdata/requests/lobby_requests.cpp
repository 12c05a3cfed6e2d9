/*
 * Sends the requests of the multiplayer lobby and hands each answer over in the form the screens
 * use. Most answers are read straight from the reply; the co-op lives come in an info item,
 * gathered in a list that is set up before the request goes out. The matching server and the
 * search by player bring their own error handlers, and the other requests pass none.
 */
#include "userdata/requests/lobby_requests.h"

#include "net/server_errors.h"
#include "protocol/messages/lobby.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

void SendMultiplayCheckStatus(Action<Ptr<MultiplayCheckStatus>> onCompleted) {
    send_multiplay_check_status(
        [=](const RecvMultiplayCheckStatusR& reply) { onCompleted(New<MultiplayCheckStatus>(reply)); });
}

void SendGetCoopLiveList(Action<PtrList<CoopLiveData>> onCompleted) {
    // A live that the tables do not hold is still offered, as a normal live without names.
    const auto list = CollectList<CoopLiveData>(recv_coop_live_get_list_info_r_once,
                                                &RecvCoopLiveGetListInfoR::live_id_list);
    // The callback holds the shared list, not its contents at this moment, so it sees what arrived
    // between the send and the reply. Reading `*list` before the send would give an empty list.
    send_coop_live_get_list([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*list));
        onCompleted(*list);
    });
}

void SendGetMatchingServer(Action<string> onCompleted) {
    send_matching_get_server_info(
        [=](const RecvMatchingGetServerInfoR& reply) { onCompleted(reply.server_url); },
        [](RESULT_CODE code) { ServerErrors::OnCoopMatchingError(code); });
}

void SendGetCoopRoomList(u32 liveId, ROOM_GUIDANCE_TYPE guidance, const string& ownerName,
                         Action<PtrList<RoomSummaryData>> onCompleted) {
    send_room_search(liveId, guidance, ownerName, [=](const RecvRoomSearchR& reply) {
        onCompleted(ToList(RoomSummaryDataExt::ToWithMst(reply.room_list)));
    });
}

void SendPlayerIdRoomSearch(const string& playerId, Action<u32, string> onCompleted) {
    // Made on the first search and kept for the whole run.
    static const Action<RESULT_CODE> onError = [](RESULT_CODE code) {
        ServerErrors::OnBattleMatchingError(code);
    };
    send_room_search_player_id(
        playerId, [=](const RecvRoomSearchPlayerIdR& reply) { onCompleted(reply.room_id, reply.server_url); },
        onError);
}

} // namespace kelm::Protocol
