#pragma once

#include "core/enums/mission_challenge_type.h"
#include "core/enums/mission_type.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

class RewardData;

KELM_TABLE(MissionReward, "mission_reward", (u32, MissionRewardId), (REWARD_TYPE, RewardType),
           (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));
/// The enum cells of missions and their rewards name their members; a number is no name.
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<MissionRewardMst> = MasterCsv::EnumCells::NameOnly;

/// A standing goal whose progress the server counts.
struct MissionMst {
    KELM_ROW(MissionMst, "mission", (u32, MissionId), (string, MissionName), (string, MissionDetail),
             (MISSION_TYPE, MissionType), (List<u32>, MissionRewardList),
             (u32, MissionProgressValue), // the count that clears it
             (MISSION_CHALLENGE_TYPE, MissionChallengeType), (u32, MissionChallengeParam));

    /// Ids without a row are left out.
    List<Ptr<MissionRewardMst>> RewardMstList() const {
        return MissionRewardTable::FindEach(&MissionRewardMst::MissionRewardId, MissionRewardList);
    }

    /// What `RewardList` made of the rows above on its first call for this row, kept while the row lives.
    mutable optional<List<Ptr<RewardData>>> m_rewardList;
};
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<MissionMst> = MasterCsv::EnumCells::NameOnly;
using MissionMstListExtensions = MstListExtensions<MissionMst>;
using MissionTable = MasterTable<MissionMst>;

} // namespace kelm
