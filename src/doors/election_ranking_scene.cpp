#include "doors/election_ranking_scene.h"

#include "userdata/requests/ranking_requests.h"

namespace kelm {

void ElectionRankingDoor::Load() {
    door.SendAndLoad(Protocol::SendElectionGetInfo, [](Ptr<ElectionRankingGetInfoData> info) {
        return ElectionRankingSceneData{std::move(info), {}};
    });
}

void ElectionRankingDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendElectionGetInfo,
        [back = door.WayBack(caller, std::move(onBack))](Ptr<ElectionRankingGetInfoData> info) {
            return ElectionRankingSceneData{std::move(info), back};
        },
        caller);
}

} // namespace kelm
