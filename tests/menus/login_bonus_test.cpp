#include "menus/login_bonus/bonus_card.h"

#include "support/player_test.h"

namespace kelm::login_bonus {
namespace {

using LoginBonusTest = SampleTablesTest;

/// A letter for each of the first seven cells: received, today, next, or none of them.
string Marks(const optional<BonusCard>& card) {
    if (!card) return "not shown";
    string marks;
    for (const BonusCell& cell : card->m_cells | std::views::take(7))
        marks += cell.m_isReceived ? 'r' : cell.m_isNow ? 'T' : cell.m_isNext ? 'n' : '.';
    return marks;
}

TEST_F(LoginBonusTest, AStampCardCountsLogins) {
    const std::pair<u8, string> cases[] = {
        {0, "n......"}, {1, "Tn....."}, {3, "rrTn..."}, {7, "rrrrrrT"}, {8, "not shown"}};
    for (const auto& [count, marks] : cases) EXPECT_EQ(Marks(ToCard(CountLoginBonusData({1, count}))), marks);
    EXPECT_EQ(Marks(ToCard(CountLoginBonusData({999, 0}))), "not shown");
}

TEST_F(LoginBonusTest, ACalendarStampsTodayAnewAndLeavesMissedDaysBlank) {
    EXPECT_EQ(Marks(ToCard(DateLoginBonusData({2, {1, 2, 5}}), 5)), "rr..Tn.");
}

TEST_F(LoginBonusTest, ATimeWindowHoldsItsBeginningButNotItsEnd) {
    LoginTimeRewardTable::LoadFromCsv("9,1,2,,,3600,7200,1\n9,2,3,,,10800,14400,2\n8,3,0,,,0,99999,1\n");
    const TimeLoginBonusData bonus({9, 0});
    EXPECT_FALSE(ToCard(bonus, 3599));
    EXPECT_FALSE(ToCard(bonus, 7200));

    const optional<BonusCard> first = ToCard(bonus, 3600);
    ASSERT_EQ(Marks(first), "T");
    EXPECT_EQ(first->m_term, "10:00 - 11:00");
    EXPECT_EQ(first->m_nextTerm, "12:00 - 13:00");
    EXPECT_EQ(ToCard(bonus, 14399).value().m_nextTerm, ""); // Window 3 is another bonus's.
}

} // namespace
} // namespace kelm::login_bonus
