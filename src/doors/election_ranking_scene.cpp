/*
 * Fetches the election first and opens the scene with the reply in its record. Both loads and the
 * default way in go through Fetch, and only LoadAdditive adds a way back.
 */
#include "doors/election_ranking_scene.h"

#include "userdata/requests/ranking_requests.h"

namespace kelm {

void ElectionRankingDoor::Fetch(Action<const ElectionRankingSceneData&> onFetched) {
    Protocol::SendElectionGetInfo([onFetched](Ptr<ElectionRankingGetInfoData> info) {
        onFetched({std::move(info), {}});
    });
}

void ElectionRankingDoor::Load() {
    door.SendAndLoad(Fetch);
}

void ElectionRankingDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [back = door.WayBack(caller, std::move(onBack))](ElectionRankingSceneData data) {
            // Fetch leaves this unset, and back would then lead to the sub menu instead of the
            // caller.
            data.m_onBack = back;
            return data;
        },
        caller);
}

namespace ElectionRankingDoor {
/// Loaded by its type alone, the election is fetched first.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace ElectionRankingDoor

} // namespace kelm
