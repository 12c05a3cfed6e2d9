/*
 * Works out values from a row's raw columns: ranking rows find their item and dates on first use
 * and keep them, while login bonus rows build their texts anew on each call.
 */
#include "master/events/login_bonus.h"
#include "master/events/ranking.h"
#include "master/texts/system_text.h"

namespace kelm {

Ptr<ItemMst> RankingElectionMst::ItemMst() const {
    // While the lookup gives null, nothing is kept and the next call searches again.
    if (!m_itemMst) m_itemMst = ItemMstListExtensions::FindAtItemId(ItemTable::List(), ItemId());
    return m_itemMst;
}

DateTime RankingElectionMst::BeginDate() const {
    if (!m_beginDate) m_beginDate = DateManager::DateTimeFromUnixTime(BeginTime());
    return *m_beginDate;
}

DateTime RankingElectionMst::EndDate() const {
    if (!m_endDate) m_endDate = DateManager::DateTimeFromUnixTime(EndTime());
    return *m_endDate;
}

string LoginBonusMst::BeginTimeStr() const {
    return DateManager::DateStringFromUnixTime(BeginTime());
}

string LoginBonusMst::EndTimeStr() const {
    return DateManager::DateStringFromUnixTime(EndTime());
}

string LoginBonusMst::TermStr() const {
    return FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_TERM, BeginTimeStr(), EndTimeStr());
}

} // namespace kelm
