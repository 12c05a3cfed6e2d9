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

inline namespace ExpeditionMstExt {
/// The rows that the sort data's filter passes, by sort id in its direction; its sort type is not consulted.
inline PtrList<ExpeditionMst> SortAtData(const PtrList<ExpeditionMst>& rows, const ExpeditionSortData& data) {
    return SortAtData(rows, data.FilterList(), data.IsDesc());
}
} // namespace ExpeditionMstExt

/// An expedition's rewards of a normal and of a great success, as rewards of the smallest amounts. Each list
/// is made on its first call and kept on the row, also when empty: a reload of the reward rows does not
/// change it.
const PtrList<RewardData>& NormalRewardList(const ExpeditionMst& expedition);
const PtrList<RewardData>& GreatRewardList(const ExpeditionMst& expedition);
/// What an expedition may bring: the normal rewards, then the great ones, each reward type and id once, its
/// first line kept. Kept on the row like the two above.
const PtrList<RewardData>& RewardList(const ExpeditionMst& expedition);

/// Cards that are away for a while. Its expedition row and completion time are taken when it is given its
/// record.
class ExpeditionData : public SharedWrapper<ExpeditionDataP> {
public:
    explicit ExpeditionData(ExpeditionDataP data) { Set(std::move(data)); }
    explicit ExpeditionData(Ptr<ExpeditionDataP> data) { Set(std::move(data)); }
    ExpeditionData(const ExpeditionData& other) = default;
    /// Holds `data` and takes its row and completion time afresh.
    void Set(ExpeditionDataP data) { Set(New<ExpeditionDataP>(std::move(data))); }
    void Set(Ptr<ExpeditionDataP> data);

    u32 Id() const { return m_data->expedition_id; }
    u32 ExpeditionId() const { return m_data->expedition_id; }
    /// Null for an unknown expedition.
    const Ptr<ExpeditionMst>& Mst() const { return m_mst; }
    const List<u64>& CardUniqidList() const { return m_data->card_uniqid_list; }
    /// Null for a card that the player no longer owns.
    PtrList<CardData> CardList() const;

    EXPEDITION_STATUS Status() const { return m_data->status; }
    /// Unix seconds.
    u32 CompleteTimeUt() const { return m_completeTimeUt; }
    void SetCompleteTimeUt(u32 completeTimeUt) { m_completeTimeUt = completeTimeUt; }
    const DateTime& CompleteTime() const { return m_completeTime; }
    void SetCompleteTime(DateTime completeTime) { m_completeTime = completeTime; }
    /// The time left, down to zero.
    TimeSpan RemineTime() const;
    /// Its time is up, whether or not the server has settled it.
    bool IsEnd() const;

    EXPEDITION_SUCCESS_TYPE SuccessType() const { return m_data->success_type; }
    u32 Dear() const { return m_data->dear; }
    bool IsPlayDearEffect() const { return m_data->verify_flag == 0; }
    /// A reward over each of the record's own reward lines.
    PtrList<RewardData> RewardList() const {
        return ToWithMst<RewardData>(PartsOf(m_data, m_data->reward_list));
    }

private:
    Ptr<ExpeditionMst> m_mst;
    u32 m_completeTimeUt = 0;
    DateTime m_completeTime;
};

} // namespace kelm
