#include "doors/sub_menu_scene.h"

#include "userdata/requests/home_requests.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm::SubMenuDoor {

void Fetch(Action<const SubMenuSceneData&> onFetched) {
    Protocol::SendElectionGet([onFetched](const RecvElectionGetInfoR& info) {
        onFetched({CanOpen(info.event_status), {}});
    });
}

namespace {

/// Asks whether an election runs, then loads the menu in the form that `by` asks for.
void SendAndOpen(ByType by) {
    Fetch([by](const SubMenuSceneData& data) {
        door.Put(data);
        SceneDoors::LoadInForm(door.Scene(), by);
    });
}

} // namespace

void SendAndLoad(Action<> onCompleted) {
    SendAndOpen({.onCompleted = std::move(onCompleted)});
}

/// Loaded by its type alone, the menu asks about the election first, as the footer's button does.
const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndOpen(by); }};

} // namespace kelm::SubMenuDoor
