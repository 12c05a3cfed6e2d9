#include "doors/coop_room_create_scene.h"

#include "userdata/requests/lobby_requests.h"

namespace kelm {

void FetchCoopRoomLives(Action<const CoopRoomLiveSceneData&> onFetched) {
    Protocol::SendGetCoopLiveList([onFetched](const PtrList<CoopLiveData>& lives) {
        onFetched({lives, 0, {}});
    });
}

void CoopRoomCreateDoor::LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                      Action<> onCompleted) {
    FetchCoopRoomLives([=](CoopRoomCreateSceneData data) {
        data.m_selectedLiveId = selectedLiveId;
        data.m_onBack = onBack;
        door.OpenOver(caller, std::move(data), &CoopRoomCreateSceneData::m_onBack, false, onCompleted);
    });
}

} // namespace kelm
