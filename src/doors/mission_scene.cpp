/*
 * Wraps the server's mission list in the scene's record; the loading path reuses `Fetch` and adds
 * only the pre-load step.
 */
#include "doors/mission_scene.h"

#include "userdata/managers/mng_mission_data.h"

namespace kelm {

void MissionDoor::Fetch(Action<const MissionSceneData&> onFetched) {
    MngMissionData::SendMissionGetList(
        [onFetched](PtrList<MissionData> list) { onFetched({std::move(list)}); });
}

void MissionDoor::SendAndLoad(Step onPreLoad) {
    door.SendAndLoad(Fetch, {.onPreLoad = onPreLoad});
}

} // namespace kelm
