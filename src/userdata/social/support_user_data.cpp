/*
 * Builds the entry for a player who lends a card, and filters and sorts lists of such entries. The
 * constructor makes the player summary and the lent card from one payload, and the later methods
 * read those two objects. `SortAtData` ties the rest together: it orders by the card's key, keeps
 * what `IsFilter` passes, then reverses the list if the state is descending.
 */
#include "userdata/social/support_user_data.h"

#include "master/texts/system_text.h"
#include "userdata/server_dates.h"

namespace kelm {

SupportUserData::SupportUserData(Ptr<SupportUserDataP> data, bool isInvalid)
    : SharedWrapper(std::move(data)),
      m_playerSummaryData(New<kelm::PlayerSummaryData>(*Data().player_summary_data)),
      m_cardData(New<kelm::CardData>(m_data->support_card_data.Shared(), true)), m_isInvalid(isInvalid),
      m_lastPlayTimeUt(Data().last_play_time),
      m_lastPlayTimeText(DateManager::GetLastPlayTimeText(Data().last_play_time)) {}

// The text is formatted from the points at the first call, so later calls return that text even if
// the payload's points have changed since.
const string& SupportUserData::SupportPointText() const {
    if (!m_supportPointText) m_supportPointText = FormatWith(SYSTEM_TEXT_ID::COMMON_POINT, SupportPoint());
    return *m_supportPointText;
}

bool SupportUserData::IsFilter(const List<SUPPORT_USER_FILTER_FLAG>& filterList) const {
    // `FlagTarget` adds 1 to the flag, so the flag numbered 1 matches a card whose `PARAM_TYPE` is
    // 2. With no flag chosen every card passes.
    return PassesAny(filterList,
                     [&](auto flag) { return m_cardData->ParamType() == FlagTarget<PARAM_TYPE>(flag); });
}

namespace {

bool IsRealPlayer(const SupportUserData& user) {
    return user.PlayerSummaryData()->UserId() != 0;
}

} // namespace

bool SupportUserData::CanRequest() const {
    return IsRealPlayer(*this) && !IsFriend();
}

inline namespace SupportUserDataExt {

bool IsValid(const Ptr<SupportUserData>& user) {
    return user && IsRealPlayer(*user);
}

bool IsInvalid(const Ptr<SupportUserData>& user) {
    return !IsValid(user);
}

PtrList<SupportUserData> OrderByAtType(PtrList<SupportUserData> users, SupportUserSortType type) {
    if (!Contains(EnumValues<SupportUserSortType>(), type)) return users;
    return SortedByKey(std::move(users), [=](const SupportUserData& user) -> u32 {
        const CardData& card = *user.CardData();
        switch (type) {
        case SupportUserSortType::TOTAL_PARAM: return card.TotalParam();
        case SupportUserSortType::LEVEL: return card.Level();
        case SupportUserSortType::VOCAL: return card.Vocal();
        case SupportUserSortType::DANCE: return card.Dance();
        case SupportUserSortType::STYLE: return card.Style();
        }
        return 0;
    });
}

PtrList<SupportUserData> SortAtData(const PtrList<SupportUserData>& users, const SupportUserSortData& data) {
    // Sorting comes first and is ascending whatever the direction, since the reversal at the end
    // turns the whole list round.
    return FilterAndReverse(OrderByAtType(users, data.SortType()), data);
}

} // namespace SupportUserDataExt

} // namespace kelm
