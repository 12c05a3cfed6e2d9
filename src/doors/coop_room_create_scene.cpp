#include "doors/coop_room_create_scene.h"

#include "userdata/requests/lobby_requests.h"

namespace kelm {

void CoopRoomCreateDoor::SendAndOpenOver(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                         Action<> onCompleted) {
    Protocol::SendGetCoopLiveList([=](const PtrList<CoopLiveData>& lives) {
        door.OpenOver(caller, {lives, selectedLiveId, onBack}, &CoopRoomCreateSceneData::m_onBack, false,
                      onCompleted);
    });
}

void CoopRoomCreateDoor::Load(Action<> onCompleted) {
    Protocol::SendGetCoopLiveList([=](const PtrList<CoopLiveData>& lives) {
        door.Load({lives, 0, {}}, onCompleted);
    });
}

} // namespace kelm
