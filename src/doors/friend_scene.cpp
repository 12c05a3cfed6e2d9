/*
 * Wraps the friend list from the server in the scene's record, which the door then loads the scene
 * with.
 */
#include "doors/friend_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void FriendDoor::Fetch(Action<const FriendSceneData&> onFetched) {
    Protocol::SendFriendGetList([onFetched](PtrList<FriendData> list) { onFetched({std::move(list)}); });
}

void FriendDoor::SendAndLoad() {
    door.SendAndLoad(Fetch);
}

} // namespace kelm
