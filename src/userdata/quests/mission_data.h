#pragma once

#include "core/date_time.h"
#include "master/quests/mission.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/reward_data.h"

namespace kelm {

/// What clearing the mission pays, one reward for each listed id that has a row, in list order. Made on the
/// first call and kept on the row: a later load of the reward rows leaves it as it was.
inline const PtrList<RewardData>& RewardList(const MissionMst& mission) {
    if (!mission.m_rewardList) mission.m_rewardList = ToRewardList(mission.RewardMstList());
    return *mission.m_rewardList;
}

/// The player's progress on a mission. The payload is shared: whoever holds the same one sees `Receive`.
class MissionData {
public:
    explicit MissionData(Ptr<MissionDataP> data);
    explicit MissionData(const SharedValue<MissionDataP>& data) : MissionData(data.Shared()) {}
    /// Holds a payload of its own.
    explicit MissionData(const MissionDataP& data) : MissionData(New<MissionDataP>(data)) {}

    const MissionDataP& Data() const { return *m_data; }
    MissionDataP& Data() { return *m_data; }
    u32 Id() const { return m_data->mission_id; }
    u32 MissionId() const { return m_data->mission_id; }
    u32 Progress() const { return m_data->progress; }
    u32 ProgressMax() const { return m_data->progress_max; }
    /// Above 1 when the goal is exceeded.
    float ProgressAmount() const;
    bool IsClear() const { return Progress() >= ProgressMax(); }
    bool IsNotClear() const { return !IsClear(); }
    bool IsReceived() const { return m_data->receive_flag == 1; }
    bool IsNotReceived() const { return !IsReceived(); }
    bool CanReceive() const { return IsClear() && !IsReceived(); }
    /// Marks the reward as collected; sends nothing.
    void Receive() { m_data->receive_flag = 1; }

    /// These three are worked out once, when the record is made.
    bool HasLimit() const { return m_hasLimit; }
    u32 EndTimeUt() const { return m_data->end_time; }
    const DateTime& EndTime() const { return m_endTime; }
    const string& LimitText() const { return m_limitText; }

    /// Null for an unknown mission.
    const Ptr<MissionMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), MissionName, MissionDetail, MissionType, MissionChallengeType,
                 MissionChallengeParam)
    /// Empty for an unknown mission.
    const PtrList<RewardData>& RewardList() const { return kelm::RewardList(OrEmpty(m_mst)); }

private:
    Ptr<MissionDataP> m_data;
    Ptr<MissionMst> m_mst;
    DateTime m_endTime;
    bool m_hasLimit;
    string m_limitText;
};

namespace MissionDataExt {
/// One record for each entry of a reply, in order, made as the walk reaches it: every walk makes new ones, so
/// a caller copies the records into a list once. Each shares its entry: a `Receive` shows in the reply's list
/// and in every later walk. The list must outlive the walk.
inline auto ToWithMst(const List<SharedValue<MissionDataP>>& list) {
    return ToWithMstOnDemand<MissionData>(list);
}
} // namespace MissionDataExt

} // namespace kelm
