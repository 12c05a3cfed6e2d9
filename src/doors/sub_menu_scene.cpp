#include "doors/sub_menu_scene.h"

#include "userdata/requests/home_requests.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

void SubMenuDoor::Fetch(Action<const SubMenuSceneData&> onFetched) {
    Protocol::SendElectionGet([onFetched](const RecvElectionGetInfoR& info) {
        onFetched({CanOpen(info.event_status), {}});
    });
}

void SubMenuDoor::SendAndLoad(Action<> onCompleted) {
    door.SendAndLoad(Fetch, {.onCompleted = onCompleted});
}

} // namespace kelm
