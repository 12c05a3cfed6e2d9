/*
 * Opens the free battle set-up over its caller once the server has answered the request for
 * points.
 */
#include "doors/free_live_battle_setup_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleSetupDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [caller, onBack](FreeLiveBattleSetupSceneData data) {
            // The caller is back in view before the set-up goes.
            data.m_onBack = [caller, onBack] {
                if (caller) caller->SetActive(true);
                SceneTypeExt::Unload(SceneType::FreeLiveBattleSetupScene);
                // Runs last, when the caller is shown and the unload has been asked for.
                if (onBack) onBack();
            };
            return data;
        },
        caller);
}

void FreeLiveBattleSetupDoor::Fetch(Action<const FreeLiveBattleSetupSceneData&> onFetched) {
    // The reply hands over no value, so the record goes out empty and LoadAdditive adds the way
    // back.
    Protocol::SendFreeLiveBattleGetPoint([onFetched] { onFetched({}); });
}

} // namespace kelm
