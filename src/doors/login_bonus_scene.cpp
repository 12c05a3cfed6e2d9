/*
 * Asks the server for the bonuses and pairs the answer with an end step that leads home.
 */
#include "doors/login_bonus_scene.h"

#include "doors/home_scene.h"
#include "userdata/requests/home_requests.h"

namespace kelm::LoginBonusDoor {

void Fetch(Action<const LoginBonusSceneData&> onFetched) {
    Protocol::SendLoginBonusCheck([onFetched](const LoginBonusDataP& bonuses) {
        onFetched({bonuses, [] { HomeDoor::SendAndLoad(); }});
    });
}

} // namespace kelm::LoginBonusDoor
