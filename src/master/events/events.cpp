#include "master/events/login_bonus.h"
#include "master/events/ranking.h"
#include "master/texts/system_text.h"

namespace kelm {

Ptr<ItemMst> RankingElectionMst::ItemMst() const {
    return ItemTable::FindAtItemId(ItemId);
}

DateTime RankingElectionMst::BeginDate() const {
    return DateManager::DateTimeFromUnixTime(BeginTime);
}

DateTime RankingElectionMst::EndDate() const {
    return DateManager::DateTimeFromUnixTime(EndTime);
}

string LoginBonusMst::BeginTimeStr() const {
    return DateManager::DateStringFromUnixTime(BeginTime);
}

string LoginBonusMst::EndTimeStr() const {
    return DateManager::DateStringFromUnixTime(EndTime);
}

string LoginBonusMst::TermStr() const {
    return FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_TERM, BeginTimeStr(), EndTimeStr());
}

} // namespace kelm
