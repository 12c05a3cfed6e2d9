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

} // namespace kelm
