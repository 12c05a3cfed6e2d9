#include "doors/coop_room_search_scene.h"

namespace kelm {

void CoopRoomSearchDoor::LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                      Action<> onCompleted) {
    FetchCoopRoomLivePage(door.Scene(), caller, selectedLiveId, std::move(onBack),
                          [caller, onCompleted](CoopRoomSearchSceneData data) {
                              door.OpenOver(caller, std::move(data), false, onCompleted);
                          });
}

/// Loaded by its type alone, the page asks for the lives on offer first; leaving it then loads the lobby.
namespace CoopRoomSearchDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(FetchCoopRoomLives, by.After()); }};
} // namespace CoopRoomSearchDoor

} // namespace kelm
