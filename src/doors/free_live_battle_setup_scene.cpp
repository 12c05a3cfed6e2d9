#include "doors/free_live_battle_setup_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleSetupDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendFreeLiveBattleGetPoint, [onBack] { return FreeLiveBattleSetupSceneData{onBack}; },
        caller, &FreeLiveBattleSetupSceneData::m_onBack);
}

} // namespace kelm
