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

/// Loaded by its type alone, the page asks for the lives on offer first; leaving it then loads the lobby.
namespace CoopRoomSearchDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 Protocol::SendGetCoopLiveList,
                                 [](const PtrList<CoopLiveData>& lives) {
                                     return CoopRoomSearchSceneData{lives, 0, {}};
                                 },
                                 by.After());
                         }};
} // namespace CoopRoomSearchDoor

} // namespace kelm
