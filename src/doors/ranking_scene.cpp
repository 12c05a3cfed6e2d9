/*
 * Fetches the ranking before the scene is loaded, alone or over a caller, so that the scene finds
 * its record filled.
 */
#include "doors/ranking_scene.h"

#include "userdata/requests/ranking_requests.h"

namespace kelm {

void RankingDoor::Fetch(Action<const RankingSceneData&> onFetched) {
    Protocol::SendRankingGetInfo([onFetched](Ptr<RankingGetInfoData> info) {
        onFetched({std::move(info), {}});
    });
}

void RankingDoor::Load() {
    door.SendAndLoad(Fetch);
}

void RankingDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [back = door.WayBack(caller, std::move(onBack))](RankingSceneData data) {
            // The way back is complete here, so the open gets no member pointer; passing one would
            // wrap it again and unload the scene twice.
            data.m_onBack = back;
            return data;
        },
        caller);
}

namespace RankingDoor {
/// Loaded by its type alone, the ranking is fetched first.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace RankingDoor

} // namespace kelm
