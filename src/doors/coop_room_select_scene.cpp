#include "doors/coop_room_select_scene.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

void CoopRoomSelectDoor::OpenOver(Action<bool> setShown, CoopRoomSelectSceneData data) {
    if (KelmUtils::IsOffline() && data.m_roomList.empty())
        data.m_roomList = RoomSummaryData::CreateDummyList(RandomUtils::Range(15));
    door.OpenOver(std::move(setShown), std::move(data), &CoopRoomSelectSceneData::m_onBack);
}

} // namespace kelm
