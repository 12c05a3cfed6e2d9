/*
 * Opens the list of found rooms, with either way in first passing the record through the same
 * offline filling.
 */
#include "doors/coop_room_select_scene.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

namespace {

CoopRoomSelectSceneData WithOfflineRooms(CoopRoomSelectSceneData data) {
    // The range leaves out its upper end, so 0 to 14 rooms are made and the list can still be
    // empty.
    if (KelmUtils::IsOffline() && data.m_roomList.empty())
        data.m_roomList = RoomSummaryData::CreateDummyList(RandomUtils::Range(15));
    return data;
}

} // namespace

void CoopRoomSelectDoor::LoadAdditive(CoopRoomSelectSceneData data, Action<> onCompleted) {
    door.LoadAdditive(WithOfflineRooms(std::move(data)), std::move(onCompleted));
}

void CoopRoomSelectDoor::LoadAdditive(Action<bool> setShown, CoopRoomSelectSceneData data) {
    // The search is back in view before the list goes.
    data.m_onBack = [setShown, onBack = std::move(data.m_onBack)] {
        setShown(true);
        SceneTypeExt::Unload(SceneType::CoopRoomSelectScene);
        // This is the record's earlier action, moved into the closure before the closure replaced
        // it, so it does not call itself.
        if (onBack) onBack();
    };
    door.OpenOver(std::move(setShown), WithOfflineRooms(std::move(data)));
}

} // namespace kelm
