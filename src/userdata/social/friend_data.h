#pragma once

#include "core/date_time.h"
#include "userdata/player/user_summary_data.h"

namespace kelm {

/// The friend lists have no filters.
KELM_ENUM(FRIEND_FILTER_FLAG);
KELM_ENUM(FriendSortType, DATE_TIME, PRODUCER_LEVEL, SUPPORTER_LEVEL, LAST_LOGIN);
using FriendSortData = SortData<FRIEND_FILTER_FLAG, FriendSortType, FriendSortType::DATE_TIME, Ascending>;

/// A friend, a request in either direction, or a search result.
class FriendData : public Wrapper<FriendDataP> {
public:
    explicit FriendData(const FriendDataP& data);

    FRIEND_STATUS Status() const { return m_data.status; }
    void SetStatus(FRIEND_STATUS status) { m_data.status = status; }
    u32 RequestTimeUt() const { return m_data.request_time; }
    u32 RegistTimeUt() const { return m_data.regist_time; }
    const DateTime& RequestTime() const { return m_requestTime; }
    const DateTime& RegistTime() const { return m_registTime; }

    const Ptr<kelm::UserSummaryData>& UserSummaryData() const { return m_summary; }
    KELM_FORWARD(*m_summary, CardData, LastPlayTimeUt, LastPlayTimeText, UserId, PlayerId, Name, PlayerLevel,
                 TitleMst, FavoriteCharaId, FreeComment, FreeCommentShrink, MultiCoopData, MultiBattleData,
                 TotalFan, TotalParam, DeckRank)

private:
    Ptr<kelm::UserSummaryData> m_summary;
    DateTime m_requestTime;
    DateTime m_registTime;
};

namespace FriendDataExt {
/// One friend for each record, in order, made as the walk reaches it.
template <std::ranges::viewable_range R>
auto ToWithMst(R&& records) {
    return ToWithMstOnDemand<FriendData>(std::forward<R>(records));
}
inline auto ToWithMst(const List<FriendDataP>& records) {
    return ToWithMstOnDemand<FriendData>(records);
}
/// Appends one friend for each record, in order.
void AddRange(PtrList<FriendData>& friends, const List<FriendDataP>& records);
PtrList<FriendData> FindAllAtStatus(const PtrList<FriendData>& friends, FRIEND_STATUS status);
/// The two times put the latest first.
PtrList<FriendData> OrderByAtType(PtrList<FriendData> friends, FriendSortType type);
PtrList<FriendData> SortAtData(const PtrList<FriendData>& friends, const FriendSortData& data);
/// A made-up player for offline use: the `index + 1`th, with a sample card and one of `statusList`.
FriendDataP CreateDummyFriendDataP(int index, const List<FRIEND_STATUS>& statusList);
} // namespace FriendDataExt

} // namespace kelm
