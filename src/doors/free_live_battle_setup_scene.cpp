#include "doors/free_live_battle_setup_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleSetupDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [onBack](FreeLiveBattleSetupSceneData data) {
            data.m_onBack = onBack;
            return data;
        },
        caller, &FreeLiveBattleSetupSceneData::m_onBack);
}

void FreeLiveBattleSetupDoor::Fetch(Action<const FreeLiveBattleSetupSceneData&> onFetched) {
    Protocol::SendFreeLiveBattleGetPoint([onFetched] { onFetched({}); });
}

/// Loaded by its type alone, the set-up asks for the rewarded battles left first; back then leads to the
/// produce top.
namespace FreeLiveBattleSetupDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace FreeLiveBattleSetupDoor

} // namespace kelm
