#pragma once

#include "base/action.h"
#include "userdata/quests/mission_data.h"

/// Announces achieved missions, one at a time.
namespace kelm::MngMissionData {

/// Queues achieved missions for their notices.
void OnRecvMissionAchieve(const List<u32>& missionIds);
/// Once a frame.
void OpenMissionClearDialog();
/// Opens the notice of `mission` (null shows none and completes at once), after the delay if one is set.
void OpenMissionNoticeUI(const Ptr<MissionMst>& mission, Action<> onCompleted);
/// Holds the next notice back for a while.
void SetDelay(float seconds);
/// While notices are off, achievements wait.
void SetIsEnable(bool isEnable);

void SendMissionGetList(Action<PtrList<MissionData>> onCompleted);

void Clear();
void RegisterNotify();

} // namespace kelm::MngMissionData
