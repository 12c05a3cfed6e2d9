#include "doors/coop_room_search_scene.h"

namespace kelm {

void CoopRoomSearchDoor::LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                      Action<> onCompleted) {
    FetchCoopRoomLives([=](CoopRoomSearchSceneData data) {
        data.m_selectedLiveId = selectedLiveId;
        // The caller's own way back comes first, then its page shows again and this one goes.
        data.m_onBack = [caller, onBack] {
            if (onBack) onBack();
            if (caller) caller->SetActive(true);
            SceneTypeExt::Unload(SceneType::CoopRoomSearchScene);
        };
        door.OpenOver(caller, std::move(data), false, onCompleted);
    });
}

/// Loaded by its type alone, the page asks for the lives on offer first; leaving it then loads the lobby.
namespace CoopRoomSearchDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(FetchCoopRoomLives, by.After()); }};
} // namespace CoopRoomSearchDoor

} // namespace kelm
