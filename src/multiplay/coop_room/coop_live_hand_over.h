#pragma once

#include "doors/coop_live_scene.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm::coop_room {

/// The live's seats from the room's members, the empty ones filled by the computer with the host's cards for
/// that position, numbered from 1 in position order. The cards are copies.
CoopLiveSceneData CreateCoopLiveSceneData(const CoopRoomData& room, const PtrList<CoopRoomUserData>& members,
                                          POSITION_TYPE myPosition,
                                          const PtrList<MasterSkillData>& activeMasterSkills,
                                          u32 appealTimingPatternId);

/// Plays the versus introduction for `liveVsDuration` seconds, then opens the co-op live.
void MoveToCoopLiveScene(const CoopRoomData& room, const PtrList<CoopRoomUserData>& members,
                         POSITION_TYPE myPosition, const PtrList<MasterSkillData>& activeMasterSkills,
                         u32 appealTimingPatternId, float liveVsDuration);

} // namespace kelm::coop_room
