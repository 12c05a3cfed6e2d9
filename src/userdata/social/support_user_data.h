#pragma once

#include "userdata/player/user_summary_data.h"

namespace kelm {

KELM_ENUM(SUPPORT_USER_FILTER_FLAG, VOCAL, DANCE, STYLE);
KELM_ENUM(SupportUserSortType, TOTAL_PARAM, LEVEL, VOCAL, DANCE, STYLE);
using SupportUserSortData =
    SortData<SUPPORT_USER_FILTER_FLAG, SupportUserSortType, SupportUserSortType::TOTAL_PARAM, Descending>;

/// A player who lends a card to a produce course.
class SupportUserData : public SharedWrapper<SupportUserDataP> {
public:
    /// No supporter.
    SupportUserData() : SupportUserData(SupportUserDataP{}, true) {}
    explicit SupportUserData(const SupportUserDataP& data, bool isInvalid = false)
        : SupportUserData(New<SupportUserDataP>(data), isInvalid) {}
    /// Over the payload handed in, such as a login's own record; its card shares the lent card's record.
    explicit SupportUserData(Ptr<SupportUserDataP> data, bool isInvalid = false);

    bool IsValid() const { return !m_isInvalid; }
    bool IsInvalid() const { return m_isInvalid; }
    const Ptr<kelm::PlayerSummaryData>& PlayerSummaryData() const { return m_playerSummaryData; }
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    u16 SupportPoint() const { return m_data->support_point; }
    /// Made on the first read and kept.
    const string& SupportPointText() const;
    /// Taken when the entry is made, and not refreshed as time passes.
    u32 LastPlayTimeUt() const { return m_lastPlayTimeUt; }
    void SetLastPlayTimeUt(u32 unixTime) { m_lastPlayTimeUt = unixTime; }
    const string& LastPlayTimeText() const { return m_lastPlayTimeText; }
    void SetLastPlayTimeText(string text) { m_lastPlayTimeText = std::move(text); }
    bool IsFriend() const { return m_data->friend_flag == 1; }
    bool IsFirst() const { return m_data->first_flag == 1; }
    /// Whether a friend request can be offered after the course: a real player (the free `IsValid`, not this
    /// entry's own flag) who is not yet a friend.
    bool CanRequest() const;
    bool CannotRequest() const { return !CanRequest(); }
    bool IsFilter(const List<SUPPORT_USER_FILTER_FLAG>& filterList) const;

private:
    Ptr<kelm::PlayerSummaryData> m_playerSummaryData;
    Ptr<kelm::CardData> m_cardData;
    bool m_isInvalid;
    mutable optional<string> m_supportPointText;
    u32 m_lastPlayTimeUt;
    string m_lastPlayTimeText;
};

/// The supporters of one fetch, shared with everything that shows them.
using SupportUserList = Ptr<PtrList<SupportUserData>>;

/// The operations over the supporters of a fetch.
inline namespace SupportUserDataExt {

/// One supporter per wire record, in order, each a real choice; made anew on every walk.
inline auto ToWithMst(const List<SupportUserDataP>& payloads) {
    return ToWithMstOnDemand<SupportUserData>(payloads);
}
/// Not null and a real player.
bool IsValid(const Ptr<SupportUserData>& user);
bool IsInvalid(const Ptr<SupportUserData>& user);
/// Stably ascending by the lent card's key; a value that names no key leaves the order.
PtrList<SupportUserData> OrderByAtType(PtrList<SupportUserData> users, SupportUserSortType type);
PtrList<SupportUserData> SortAtData(const PtrList<SupportUserData>& users, const SupportUserSortData& data);

} // namespace SupportUserDataExt

} // namespace kelm
