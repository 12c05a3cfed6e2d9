#include "doors/present_box_scene.h"

#include "userdata/requests/home_requests.h"

namespace kelm {

void PresentBoxDoor::SendAndLoad(Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendPresentGetList,
                     [](PtrList<PresentData> list) {
                         return PresentBoxSceneData{std::move(list), {}};
                     },
                     {.onCompleted = onCompleted});
}

void PresentBoxDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendPresentGetList,
        [back = door.UnloadThenWayBack(caller, std::move(onBack))](PtrList<PresentData> list) {
            return PresentBoxSceneData{std::move(list), back};
        },
        caller);
}

} // namespace kelm
