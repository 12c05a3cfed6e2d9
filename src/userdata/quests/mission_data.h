#pragma once

#include "core/date_time.h"
#include "master/quests/mission.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/reward_data.h"

namespace kelm {

/// The player's progress on a mission.
class MissionData : public Wrapper<MissionDataP> {
public:
    explicit MissionData(const MissionDataP& data);

    u32 Id() const { return m_data.mission_id; }
    u32 MissionId() const { return m_data.mission_id; }
    u32 Progress() const { return m_data.progress; }
    u32 ProgressMax() const { return m_data.progress_max; }
    /// Above 1 when the goal is exceeded.
    float ProgressAmount() const;
    bool IsClear() const { return Progress() >= ProgressMax(); }
    bool IsNotClear() const { return !IsClear(); }
    bool IsReceived() const { return m_data.receive_flag == 1; }
    bool IsNotReceived() const { return !IsReceived(); }
    bool CanReceive() const { return IsClear() && !IsReceived(); }
    /// Marks the reward as collected; sends nothing. Records are shared, so every holder of this one sees it.
    void Receive() { m_data.receive_flag = 1; }

    bool HasLimit() const { return m_data.end_time != 0; }
    u32 EndTimeUt() const { return m_data.end_time; }
    DateTime EndTime() const { return DateManager::DateTimeFromUnixTime(m_data.end_time); }
    string LimitText() const;

    /// Null for an unknown mission.
    const Ptr<MissionMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), MissionName, MissionDetail, MissionType, MissionChallengeType,
                 MissionChallengeParam)
    PtrList<RewardData> RewardList() const { return ToRewardList(OrEmpty(m_mst).RewardMstList()); }

private:
    Ptr<MissionMst> m_mst;
};

} // namespace kelm
