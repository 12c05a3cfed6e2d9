#pragma once

#include "core/enums/expedition_filter_flag.h"
#include "core/enums/param_type.h"
#include "core/enums/rank.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(ExpeditionReward, "expedition_reward", (u32, RewardTableId, rewardTableId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmountMin, rewardAmountMin), (u32, PositionFixFlag, positionFixFlag));

class RewardData;

/// A trip on which a party of idols earns rewards. The corrections scale the party's parameters, in
/// ten-thousandths.
struct ExpeditionMst {
    KELM_ROW(ExpeditionMst, "expedition", (u32, ExpeditionId, expeditionId),
             (u32, StoryProgress, storyProgress), (string, ExpeditionName, expeditionName),
             (string, ExpeditionTime, expeditionTime), // shown as it stands
             (RANK, ExpeditionRank, expeditionRank), (PARAM_TYPE, ParamType, paramType),
             (u32, RecommendParam, recommendParam), (u32, VocalCorrection, vocalCorrection),
             (u32, DanceCorrection, danceCorrection), (u32, StyleCorrection, styleCorrection),
             (u32, NormalRewardTableId, normalRewardTableId), (u32, GreatRewardTableId, greatRewardTableId),
             (u32, SortId, sortId));

    bool IsVocalCorrection() const { return VocalCorrection() != 0; }
    bool IsDanceCorrection() const { return DanceCorrection() != 0; }
    bool IsStyleCorrection() const { return StyleCorrection() != 0; }
    u32 GetVocalParam(u32 vocalParam) const;
    u32 GetDanceParam(u32 danceParam) const;
    u32 GetStyleParam(u32 styleParam) const;

    /// Each made on first read and kept for the life of the row.
    const List<Ptr<ExpeditionRewardMst>>& NormalRewardMstList() const;
    const List<Ptr<ExpeditionRewardMst>>& GreatRewardMstList() const;

    /// An empty filter passes everything.
    bool IsFilter(const List<EXPEDITION_FILTER_FLAG>& filterList) const;

    /// What `NormalRewardList`, `GreatRewardList` and `RewardList` made on their first call for this row,
    /// kept while the row lives.
    mutable optional<List<Ptr<RewardData>>> m_normalRewardList, m_greatRewardList, m_rewardList;

private:
    mutable optional<List<Ptr<ExpeditionRewardMst>>> m_normalRewardMstList, m_greatRewardMstList;
};
using ExpeditionMstListExtensions = MstListExtensions<ExpeditionMst>;
using ExpeditionTable = MasterTable<ExpeditionMst>;

inline namespace ExpeditionMstExt {
/// The rows that pass the filter, ordered by SortId; descending is the exact reverse of ascending.
List<Ptr<ExpeditionMst>> SortAtData(List<Ptr<ExpeditionMst>> rows,
                                    const List<EXPEDITION_FILTER_FLAG>& filterList, bool isDesc);
} // namespace ExpeditionMstExt

} // namespace kelm
