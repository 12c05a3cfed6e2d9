#pragma once

#include "core/date_time.h"
#include "master/quests/expedition.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/reward_data.h"

namespace kelm {

/// Expeditions have no sort key: the master's sort id alone orders them.
KELM_ENUM(ExpeditionSortType);
using ExpeditionSortData =
    SortData<EXPEDITION_FILTER_FLAG, ExpeditionSortType, ExpeditionSortType{}, Descending, ShowsFilter>;

inline PtrList<ExpeditionMst> SortAtData(const PtrList<ExpeditionMst>& rows, const ExpeditionSortData& data) {
    return SortAtData(rows, data.FilterList(), data.IsDesc());
}

/// What an expedition may bring, normal and great, as rewards of the smallest amounts.
PtrList<RewardData> RewardList(const ExpeditionMst& expedition);
inline PtrList<RewardData> NormalRewardList(const ExpeditionMst& expedition) {
    return ToRewardList(expedition.NormalRewardMstList());
}
inline PtrList<RewardData> GreatRewardList(const ExpeditionMst& expedition) {
    return ToRewardList(expedition.GreatRewardMstList());
}

/// Cards that are away for a while.
class ExpeditionData : public SharedWrapper<ExpeditionDataP> {
public:
    using SharedWrapper::SharedWrapper;
    u32 Id() const { return m_data->expedition_id; }
    u32 ExpeditionId() const { return m_data->expedition_id; }
    /// Null for an unknown expedition.
    Ptr<ExpeditionMst> Mst() const;
    const List<u64>& CardUniqidList() const { return m_data->card_uniqid_list; }
    /// Null for a card that the player no longer owns.
    PtrList<CardData> CardList() const;

    EXPEDITION_STATUS Status() const { return m_data->status; }
    u32 CompleteTimeUt() const { return m_data->complete_time; }
    DateTime CompleteTime() const { return DateManager::DateTimeFromUnixTime(m_data->complete_time); }
    /// The time left, down to zero.
    TimeSpan RemineTime() const;
    /// Its time is up, whether or not the server has settled it.
    bool IsEnd() const;

    EXPEDITION_SUCCESS_TYPE SuccessType() const { return m_data->success_type; }
    u32 Dear() const { return m_data->dear; }
    bool IsPlayDearEffect() const { return m_data->verify_flag == 0; }
    PtrList<RewardData> RewardList() const { return ToWithMst<RewardData>(m_data->reward_list); }
};

} // namespace kelm
