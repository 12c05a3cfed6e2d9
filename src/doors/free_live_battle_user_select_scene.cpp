#include "doors/free_live_battle_user_select_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleUserSelectDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller,
                                                       Action<Ptr<FreeLiveBattleUserData>> onDecide,
                                                       Action<> onBack) {
    Protocol::SendFreeLiveBattleGetUser([=](PtrList<FreeLiveBattleUserData> users) {
        // Both ways out show the caller again and unload this scene; a choice is told first.
        const Action<> back = door.WayBack(caller, onBack);
        const auto decide = [=](Ptr<FreeLiveBattleUserData> user) {
            onDecide(std::move(user));
            back();
        };
        door.OpenOver(caller, {std::move(users), decide, back});
    });
}

} // namespace kelm
