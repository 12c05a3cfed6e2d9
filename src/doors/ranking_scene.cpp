#include "doors/ranking_scene.h"

#include "userdata/requests/ranking_requests.h"

namespace kelm {

void RankingDoor::Load() {
    door.SendAndLoad(Protocol::SendRankingGetInfo, [](Ptr<RankingGetInfoData> info) {
        return RankingSceneData{std::move(info), {}};
    });
}

void RankingDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendRankingGetInfo,
        [back = door.WayBack(caller, std::move(onBack))](Ptr<RankingGetInfoData> info) {
            return RankingSceneData{std::move(info), back};
        },
        caller);
}

} // namespace kelm
