#pragma once

#include "core/enums/mission_type.h"
#include "server/call.h"
#include "server/tables.h"

// Missions: standing goals that what the player does moves on, whose rewards are handed out on request.
namespace kelm::server {

/// Every mission of the master, as far as the player has come. Daily and weekly ones start again with each
/// day and week of the game's clock.
List<MissionDataP> Missions(Call& call);

/// Moves on the missions of that goal, and tells the client of those that this achieves.
void CountMission(Call& call, MISSION_GOAL goal, u32 amount = 1);
/// The same for another producer than the caller, which nobody is told of: she sees it when she next looks.
void CountMission(Account& account, u32 now, MISSION_GOAL goal, u32 amount = 1);

/// Moves on the missions that follow from the account's state: the producer's level and the cards' levels.
void FollowMissions(Call& call, const LoadDataP& before);

u32 ReceivableMissionCount(Call& call);

/// For the developer commands. Refuses a mission that the master lacks.
void SetMissionProgress(Call& call, u32 missionId, u32 progress);
/// Starts every mission of that type afresh; `NONE` for all of them.
void ResetMissions(Call& call, MISSION_TYPE type);

} // namespace kelm::server
