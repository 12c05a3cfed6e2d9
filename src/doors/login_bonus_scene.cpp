#include "doors/login_bonus_scene.h"

#include "doors/home_scene.h"
#include "userdata/requests/home_requests.h"

namespace kelm::LoginBonusDoor {

/// Loaded by its type alone, the scene asks for the bonuses first, and goes to the home screen after them.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};

void Fetch(Action<const LoginBonusSceneData&> onFetched) {
    Protocol::SendLoginBonusCheck([onFetched](const LoginBonusDataP& bonuses) {
        onFetched({bonuses, [] { HomeDoor::SendAndLoad(); }});
    });
}

} // namespace kelm::LoginBonusDoor
