/*
 * Turns the server's list of co-op lives into the record that a room page opens with, in layers:
 * the plain fetch makes a bare record, the page fetch adds the selection and a way back, and the
 * door opens the page with the result. No page opens before the reply has come.
 */
#include "doors/coop_room_create_scene.h"

#include "userdata/requests/lobby_requests.h"

namespace kelm {

void FetchCoopRoomLives(Action<const CoopRoomLiveSceneData&> onFetched) {
    Protocol::SendGetCoopLiveList([onFetched](const PtrList<CoopLiveData>& lives) {
        onFetched({lives, 0, {}});
    });
}

void FetchCoopRoomLivePage(SceneType page, const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                           Action<CoopRoomLiveSceneData> onFetched) {
    // Taken by value, since the plain fetch hands out a const reference and this copy is changed
    // and then moved on.
    FetchCoopRoomLives([=](CoopRoomLiveSceneData data) {
        data.m_selectedLiveId = selectedLiveId;
        // The caller's own way back comes first, then its page shows again and this one goes.
        data.m_onBack = [page, caller, onBack] {
            if (onBack) onBack();
            // The page can outlive its caller, so the reference is tested when the player leaves,
            // not when the page opens.
            if (caller) caller->SetActive(true);
            SceneTypeExt::Unload(page);
        };
        onFetched(std::move(data));
    });
}

void CoopRoomCreateDoor::LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                                      Action<> onCompleted) {
    FetchCoopRoomLivePage(door.Scene(), caller, selectedLiveId, std::move(onBack),
                          [caller, onCompleted](CoopRoomCreateSceneData data) {
                              door.OpenOver(caller, std::move(data), false, onCompleted);
                          });
}

} // namespace kelm
