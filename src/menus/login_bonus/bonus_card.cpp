#include "menus/login_bonus/bonus_card.h"

#include "core/date_time.h"
#include "master/texts/system_text.h"

namespace kelm::login_bonus {

namespace {

/// A cell for each row, numbered by its place in the table, with `today` as today's.
template <class Row>
List<BonusCell> ToCells(const PtrList<Row>& rows, int today, const auto& wasReceived) {
    List<BonusCell> cells;
    for (const Ptr<Row>& row : rows) {
        const int count = cells.Count() + 1;
        const auto reward = LoginBonusRewardTable::FindAtLoginBonusRewardId(row->LoginBonusRewardId);
        cells.push_back({.m_count = count,
                         .m_isReceived = count != today && wasReceived(count),
                         .m_isNow = count == today,
                         .m_isNext = count == today + 1,
                         .m_rewardData = reward ? New<RewardData>(*reward) : nullptr});
    }
    return cells;
}

string TermOf(const LoginTimeRewardMst& window) {
    return FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_TERM, DateManager::TimeStringFromUnixTime(window.BeginTime),
                      DateManager::TimeStringFromUnixTime(window.EndTime));
}

} // namespace

optional<BonusCard> ToCard(const CountLoginBonusData& bonus) {
    const Ptr<LoginBonusMst> mst = bonus.LoginBonusMst();
    const auto rows = bonus.RewardMstList();
    const int today = bonus.ReceiveCount();
    if (!mst || rows.Count() < today) return {};
    return BonusCard{.m_term = mst->TermStr(),
                     .m_cells = ToCells(rows, today, [=](int count) { return count < today; }),
                     .m_isDispDay = mst->DayDispFlag == 1,
                     .m_backgroundFilename = mst->EventBackgroundFilename};
}

optional<BonusCard> ToCard(const DateLoginBonusData& bonus, int today) {
    const Ptr<LoginBonusMst> mst = bonus.LoginBonusMst();
    if (!mst) return {};
    const auto wasReceived = [&](int day) { return Contains(bonus.ReceiveDayList(), day); };
    return BonusCard{.m_term = mst->TermStr(), .m_cells = ToCells(bonus.RewardMstList(), today, wasReceived)};
}

optional<BonusCard> ToCard(const TimeLoginBonusData& bonus, u32 now) {
    const auto windows = bonus.RewardMstList();
    const auto window =
        Find(windows, [=](const auto& row) { return row->BeginTime <= now && now < row->EndTime; });
    if (!window) return {};

    BonusCard card{.m_term = TermOf(*window)};
    if (const auto next = FindAt(windows, &LoginTimeRewardMst::TimeBonusId, window->NextBonusId))
        card.m_nextTerm = TermOf(*next);
    for (const auto& reward :
         ToRewardList(LoginBonusRewardTable::FindAllAtLoginBonusRewardId(window->LoginBonusRewardId))) {
        // What a time bonus gives always comes with the position of its row.
        reward->SetIsPositionFix(true);
        card.m_cells.push_back(
            {.m_count = card.m_cells.Count() + 1, .m_isNow = true, .m_rewardData = reward});
    }
    return card;
}

} // namespace kelm::login_bonus
