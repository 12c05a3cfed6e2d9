#include "doors/free_live_battle_user_select_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FreeLiveBattleUserSelectDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller,
                                                       Action<Ptr<FreeLiveBattleUserData>> onDecide,
                                                       Action<> onBack) {
    Protocol::SendFreeLiveBattleGetUser([=](PtrList<FreeLiveBattleUserData> users) {
        // Both ways out show the caller again, then unload this scene; a choice is told first.
        const Action<> back = door.ShowThenWayBack(
            [caller](bool isShown) {
                if (caller) caller->SetActive(isShown);
            },
            onBack);
        const auto decide = [=](Ptr<FreeLiveBattleUserData> user) {
            onDecide(std::move(user));
            back();
        };
        door.OpenOver(caller, {std::move(users), decide, back});
    });
}

/// Loaded by its type alone, nobody has asked for the points and the opponents on the way in: the door does,
/// and a choice or back then loads the free battle set-up.
namespace FreeLiveBattleUserSelectDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};

void Fetch(Action<const FreeLiveBattleUserSelectSceneData&> onFetched) {
    Protocol::SendFreeLiveBattleGetPoint([onFetched] {
        Protocol::SendFreeLiveBattleGetUser([onFetched](PtrList<FreeLiveBattleUserData> users) {
            onFetched({std::move(users), {}, {}});
        });
    });
}
} // namespace FreeLiveBattleUserSelectDoor

} // namespace kelm
