/*
 * Turns login bonus data and reward tables into plain display data for three kinds of card: a
 * count of logins, a calendar of days and a time window. Each function works out the flags of its
 * cells from the row's place or the current time and changes nothing in the bonus itself.
 */
#include "menus/login_bonus/bonus_card.h"

#include "core/date_time.h"
#include "master/texts/system_text.h"

namespace kelm::login_bonus {

namespace {

Ptr<RewardData> RewardOf(u32 loginBonusRewardId) {
    const auto reward = LoginBonusRewardTable::FindAtLoginBonusRewardId(loginBonusRewardId);
    return reward ? New<RewardData>(*reward) : nullptr;
}

string TermOf(const LoginTimeRewardMst& window) {
    return FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_TERM,
                      DateManager::TimeStringFromUnixTime(window.BeginTime()),
                      DateManager::TimeStringFromUnixTime(window.EndTime()));
}

} // namespace

optional<List<CountItemUIData>> ToCountItemUIDataList(const CountLoginBonusData& bonus) {
    const auto& rows = bonus.RewardMstList();
    const int rc = bonus.ReceiveCount();
    if (rows.Count() < rc) return {};
    const bool isDispDay = bonus.LoginBonusMst()->DayDispFlag() == 1;
    List<CountItemUIData> list;
    // The row at rc - 1 is today's. With 7 rows and a count of 3, rows 0 and 1 are received, row 2
    // is now and row 3 is next; with a count of 7 no row is next.
    for (int i = 0; i < rows.Count(); ++i)
        list.emplace_back(isDispDay, i == rc - 1, i == rc, i < rc - 1, i + 1,
                          RewardOf(rows[i]->LoginBonusRewardId()));
    return list;
}

List<DayItemUIData> ToDayItemUIDataList(const DateLoginBonusData& bonus, int today) {
    const auto& rows = bonus.RewardMstList();
    List<DayItemUIData> list;
    for (int i = 0; i < rows.Count(); ++i) {
        const int day = i + 1;
        // Today is left out even if its reward is already in the list, so its cell shows as now
        // and not as received.
        const bool wasReceived = Contains(bonus.ReceiveDayList(), day) && day != today;
        // As i is day - 1, i == today marks tomorrow: on day 10 that is i = 10, day 11. On the
        // last listed day no cell is marked.
        list.emplace_back(day == today, i == today, wasReceived, day,
                          RewardOf(rows[i]->LoginBonusRewardId()));
    }
    return list;
}

optional<TimeWindowDisp> ToTimeWindowDisp(const TimeLoginBonusData& bonus, u32 now) {
    const auto window = Find(bonus.RewardMstList(), [=](const auto& row) {
        // The end is exclusive, so where one window ends as another begins, that second belongs to
        // the later one.
        return row->BeginTime() <= now && now < row->EndTime();
    });
    if (!window) return {};

    TimeWindowDisp disp{.m_term = TermOf(*window)};
    // Both ids must match, so a window with the right TimeBonusId under a different login bonus is
    // passed over.
    const auto next = Find(LoginTimeRewardTable::List(), [&](const auto& row) {
        return row->TimeBonusId() == window->NextBonusId() && row->LoginBonusId() == bonus.LoginBonusId();
    });
    if (next) disp.m_nextTerm = TermOf(*next);
    // A window's rewards promise a card's place, as a count or date bonus's never do.
    for (const auto& row : LoginBonusRewardTable::FindAllAtLoginBonusRewardId(window->LoginBonusRewardId())) {
        const auto reward = New<RewardData>(*row);
        reward->SetIsPositionFix(true);
        // The count is read before the new entry is added, so places run 1, 2, 3.
        disp.m_list.emplace_back(true, false, disp.m_list.Count() + 1, reward);
    }
    return disp;
}

} // namespace kelm::login_bonus
