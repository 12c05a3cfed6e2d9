#include "doors/friend_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FriendDoor::SendAndLoad() {
    door.SendAndLoad(Protocol::SendFriendGetList,
                     [](PtrList<FriendData> list) { return FriendSceneData{list}; });
}

} // namespace kelm
