/*
 * Fetches the present box and opens it either alone, with no way back in the record, or over a
 * caller.
 */
#include "doors/present_box_scene.h"

#include "userdata/requests/home_requests.h"

namespace kelm {

void PresentBoxDoor::Fetch(Action<const PresentBoxSceneData&> onFetched) {
    Protocol::SendPresentGetList([onFetched](PtrList<PresentData> list) {
        onFetched({std::move(list), {}});
    });
}

void PresentBoxDoor::SendAndLoad(Action<> onCompleted) {
    door.SendAndLoad(Fetch, {.onCompleted = onCompleted});
}

void PresentBoxDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [back = door.WayBack(caller, std::move(onBack))](PresentBoxSceneData data) {
            // `Fetch` leaves this empty, so the way back, built before the request goes out, is
            // put in here.
            data.m_onBack = back;
            return data;
        },
        caller);
}

} // namespace kelm
