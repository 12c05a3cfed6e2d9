#pragma once

#include "core/enums/mission_challenge_type.h"
#include "core/enums/mission_type.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

class RewardData;

KELM_TABLE(MissionReward, "mission_reward", (u32, MissionRewardId, missionRewardId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

/// A standing goal whose progress the server counts.
struct MissionMst {
    KELM_ROW(MissionMst, "mission", (u32, MissionId, missionId), (string, MissionName, missionName),
             (string, MissionDetail, missionDetail), (MISSION_TYPE, MissionType, missionType),
             (List<u32>, MissionRewardList, missionRewardList),
             (u32, MissionProgressValue, missionProgressValue), // the count that clears it
             (MISSION_CHALLENGE_TYPE, MissionChallengeType, missionChallengeType),
             (u32, MissionChallengeParam, missionChallengeParam));

    /// Ids without a row are left out.
    List<Ptr<MissionRewardMst>> RewardMstList() const {
        return MissionRewardTable::FindEach(&MissionRewardMst::MissionRewardId, MissionRewardList());
    }

    /// What `RewardList` made of the rows above on its first call for this row, kept while the row lives.
    mutable optional<List<Ptr<RewardData>>> m_rewardList;
};
using MissionMstListExtensions = MstListExtensions<MissionMst>;
using MissionTable = MasterTable<MissionMst>;

} // namespace kelm
