#include "doors/free_live_battle_setup_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleSetupDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendFreeLiveBattleGetPoint, [onBack] { return FreeLiveBattleSetupSceneData{onBack}; },
        caller, &FreeLiveBattleSetupSceneData::m_onBack);
}

/// Loaded by its type alone, the set-up asks for the rewarded battles left first; back then leads to the
/// produce top.
namespace FreeLiveBattleSetupDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 Protocol::SendFreeLiveBattleGetPoint,
                                 [] { return FreeLiveBattleSetupSceneData{}; }, by.After());
                         }};
} // namespace FreeLiveBattleSetupDoor

} // namespace kelm
