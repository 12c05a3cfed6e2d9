#include "doors/mission_scene.h"

#include "userdata/managers/mng_mission_data.h"

namespace kelm {

void MissionDoor::SendAndLoad(Step onPreLoad) {
    door.SendAndLoad(MngMissionData::SendMissionGetList,
                     [](PtrList<MissionData> list) { return MissionSceneData{list}; },
                     {.onPreLoad = onPreLoad});
}

} // namespace kelm
