#pragma once

#include "base/action.h"
#include "userdata/quests/mission_data.h"

/// Announces achieved missions, one at a time.
namespace kelm::MngMissionData {

/// Once a frame.
void OpenMissionClearDialog();
/// Holds the next notice back for a while.
void SetDelay(float seconds);
/// While notices are off, achievements wait.
void SetIsEnable(bool isEnable);

void SendMissionGetList(Action<PtrList<MissionData>> onCompleted);

void Clear();
void RegisterNotify();

} // namespace kelm::MngMissionData
