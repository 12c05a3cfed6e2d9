/*
 * Wraps friend records and offers the list operations on them: appending, picking by status and
 * sorting. Sorting works on a copy and has no filter step, only a possible reversal.
 */
#include "userdata/social/friend_data.h"

namespace kelm {

FriendData::FriendData(const FriendDataP& data)
    : Wrapper(data), m_summary(New<kelm::UserSummaryData>(data.user_summary_data)),
      m_requestTime(DateManager::DateTimeFromUnixTime(data.request_time)),
      m_registTime(DateManager::DateTimeFromUnixTime(data.regist_time)) {}

namespace FriendDataExt {

// Appends behind the entries already there and does not look for duplicates, so adding the same
// records twice lists them twice.
void AddRange(PtrList<FriendData>& friends, const List<FriendDataP>& records) {
    for (Ptr<FriendData> entry : ToWithMst(records)) friends.push_back(std::move(entry));
}

PtrList<FriendData> FindAllAtStatus(const PtrList<FriendData>& friends, FRIEND_STATUS status) {
    return FindAll(friends, [=](const Ptr<FriendData>& entry) { return entry->Status() == status; });
}

PtrList<FriendData> OrderByAtType(PtrList<FriendData> friends, FriendSortType type) {
    return SortedByKey(std::move(friends), [=](const FriendData& entry) -> i64 {
        switch (type) {
        // Negated so that the latest time has the smallest key: 100 and 200 become -100 and -200.
        // Widening comes first because a negated `u32` would wrap, and a time of 0 would stay the
        // smallest key.
        case FriendSortType::DATE_TIME: return -i64{entry.RegistTimeUt()};
        case FriendSortType::PRODUCER_LEVEL: return entry.PlayerLevel();
        case FriendSortType::SUPPORTER_LEVEL: return entry.CardData()->Level();
        case FriendSortType::LAST_LOGIN: return -i64{entry.LastPlayTimeUt()};
        }
        return 0;
    });
}

PtrList<FriendData> SortAtData(const PtrList<FriendData>& friends, const FriendSortData& data) {
    return ReverseIfDesc(OrderByAtType(friends, data.SortType()), data);
}

} // namespace FriendDataExt

} // namespace kelm
