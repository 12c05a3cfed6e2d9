/*
 * Sends the election request and builds the menu's record from its reply.
 */
#include "doors/sub_menu_scene.h"

#include "userdata/requests/home_requests.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm::SubMenuDoor {

void Fetch(Action<const SubMenuSceneData&> onFetched) {
    Protocol::SendElectionGet([onFetched](const RecvElectionGetInfoR& info) {
        // The empty second value is `m_onBack`, so this menu gets no back button.
        onFetched({EventStatusExt::CanOpen(info.event_status), {}});
    });
}

void SendAndLoad(Action<> onCompleted) {
    door.SendAndLoad(Fetch, {.onCompleted = std::move(onCompleted)});
}

} // namespace kelm::SubMenuDoor
