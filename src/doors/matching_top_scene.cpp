#include "doors/matching_top_scene.h"

#include "protocol/messages/player.h"
#include "userdata/requests/lobby_requests.h"

namespace kelm {

void MatchingTopDoor::SendAndLoad(bool isForceMove, bool isSlideIn, Action<> onCompleted) {
    // Two requests: the state of the lobby, then the player's own figures.
    const auto send = [](Action<Ptr<MultiplayCheckStatus>> reply) {
        Protocol::SendMultiplayCheckStatus([reply](Ptr<MultiplayCheckStatus> status) {
            Protocol::send_player_get_multi_info([=] { reply(status); });
        });
    };
    door.SendAndLoad(send,
                     [=](Ptr<MultiplayCheckStatus> status) {
                         return MatchingTopSceneData{isForceMove, isSlideIn, status};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
