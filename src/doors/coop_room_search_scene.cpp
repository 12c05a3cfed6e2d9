#include "doors/coop_room_search_scene.h"

#include "userdata/requests/lobby_requests.h"

namespace kelm {

void CoopRoomSearchDoor::LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                      Action<> onCompleted) {
    Protocol::SendGetCoopLiveList([=](const PtrList<CoopLiveData>& lives) {
        door.OpenOver(caller, {lives, selectedLiveId, onBack}, &CoopRoomSearchSceneData::m_onBack, false,
                      onCompleted);
    });
}

} // namespace kelm
