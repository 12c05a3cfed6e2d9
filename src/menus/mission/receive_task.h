#pragma once

#include "core/task.h"
#include "menu_kit/receive/receive_result_ui.h"
#include "userdata/quests/mission_data.h"

namespace kelm::mission {

/// What the missions gave, with a line of the favourite idol; a warning when some rewards went elsewhere.
class ReceiveResultUI : public ReceiveResultUIBase {
public:
    void Open(const PtrList<RewardData>& rewards, const List<u32>& unreceivedIds,
              const PtrList<CostumeData>& alreadyGetCostumes, Action<> onCompleted);
};

/// Receives the rewards of one mission or many: asks the server, fetches the missions anew for the scene to
/// redraw, shows the rewards and then the new costumes. The scene holds it; a refused request ends the run.
class ReceiveTask : public Object {
public:
    void Play(const Ptr<MissionData>& mission, Action<PtrList<MissionData>> onUpdate);
    void Play(const PtrList<MissionData>& list, Action<PtrList<MissionData>> onUpdate);

private:
    void Send(Action<> next);
    void Refresh(Action<> next);
    void ShowResult(Action<> next);

    Ref<ReceiveResultUI> m_receiveResultUI;
    PtrList<MissionData> m_missionList;
    Action<PtrList<MissionData>> m_onUpdate;
    PtrList<MissionData> m_latestMissionList;
    optional<SingleTaskReusable> m_task;
    List<u32> m_unreceiveMissionIdList;
    PtrList<CostumeData> m_alreadyGetCostumeList;
    KELM_FIELDS(m_receiveResultUI)
};

/// The rewards of the missions that were handed out, one to each kind with the amounts summed, in the order
/// of their kinds.
PtrList<RewardData> ReceivedRewards(const PtrList<MissionData>& list, const List<u32>& unreceivedIds);
/// The result warns, rather than informs, when a mission was refused or a costume was owned already.
SYSTEM_TEXT_ID ResultTextId(const List<u32>& unreceivedIds, const PtrList<CostumeData>& alreadyGetCostumes);

} // namespace kelm::mission
