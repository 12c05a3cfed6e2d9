/*
 * The campus event check is sent before the map loads; its callback hands on an empty record.
 */
#include "doors/campus_map_scene.h"

#include "userdata/managers/mng_campus_event_data.h"

namespace kelm {

void CampusMapDoor::Fetch(Action<const CampusMapSceneData&> onFetched) {
    MngCampusEventData::SendCampusEventCheck([onFetched] { onFetched({}); });
}

void CampusMapDoor::SendAndLoad() {
    door.SendAndLoad(Fetch);
}

} // namespace kelm
