#include "doors/campus_map_scene.h"

#include "userdata/managers/mng_campus_event_data.h"

namespace kelm {

void CampusMapDoor::SendAndLoad() {
    door.SendAndLoad(MngCampusEventData::SendCampusEventCheck, [] { return CampusMapSceneData{}; });
}

} // namespace kelm
