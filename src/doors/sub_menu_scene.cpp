#include "doors/sub_menu_scene.h"

#include "userdata/requests/home_requests.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

void SubMenuDoor::SendAndLoad(Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendElectionGet,
                     [](const RecvElectionGetInfoR& info) {
                         return SubMenuSceneData{CanOpen(info.event_status), {}};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
