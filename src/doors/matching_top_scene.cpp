/*
 * Fetches what the lobby needs in two requests, one after the other, and loads it.
 */
#include "doors/matching_top_scene.h"

#include "protocol/messages/player.h"
#include "userdata/requests/lobby_requests.h"

namespace kelm {

void MatchingTopDoor::Fetch(Action<const MatchingTopSceneData&> onFetched) {
    // Two requests: the state of the lobby, then the player's own figures.
    Protocol::SendMultiplayCheckStatus([onFetched](Ptr<MultiplayCheckStatus> status) {
        // Sent only once the status has come; the copy in the capture keeps `status` across this
        // second wait.
        Protocol::send_player_get_multi_info([=] { onFetched({.m_status = status}); });
    });
}

void MatchingTopDoor::SendAndLoad(bool isForceMove, bool isSlideIn, Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](const MatchingTopSceneData& fetched) {
                         // Only the status is taken from the fetched record; both flags are the
                         // caller's.
                         return MatchingTopSceneData{isForceMove, isSlideIn, fetched.m_status};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
