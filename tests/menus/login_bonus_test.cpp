#include "core/json.h"
#include "core/settings/mng_server_info.h"
#include "menus/login_bonus/bonus_card.h"
#include "menus/login_bonus/idol_motion_manager.h"

#include "support/player_test.h"

namespace kelm::login_bonus {
namespace {

using LoginBonusTest = SampleTablesTest;

/// A letter for each of the first seven cells: received, today, next, or none of them.
template <class Data>
string Marks(const List<Data>& list) {
    string marks;
    for (const Data& cell : list | std::views::take(7)) {
        bool isNext = false;
        if constexpr (requires { cell.m_isNext; }) isNext = cell.m_isNext;
        marks += cell.m_isReceived ? 'r' : cell.m_isNow ? 'T' : isNext ? 'n' : '.';
    }
    return marks;
}
template <class Data>
string Marks(const optional<List<Data>>& list) {
    return list ? Marks(*list) : "not shown";
}
string Marks(const optional<TimeWindowDisp>& disp) {
    return disp ? Marks(disp->m_list) : "not shown";
}

TEST_F(LoginBonusTest, AStampCardCountsLogins) {
    const std::pair<u8, string> cases[] = {
        {0, "n......"}, {1, "Tn....."}, {3, "rrTn..."}, {7, "rrrrrrT"}, {8, "not shown"}};
    for (const auto& [count, marks] : cases)
        EXPECT_EQ(Marks(ToCountItemUIDataList(CountLoginBonusData({1, count}))), marks);

    const List<CountItemUIData> cells = ToCountItemUIDataList(CountLoginBonusData({1, 3})).value();
    EXPECT_EQ(cells.at(2).m_count, 3);
    EXPECT_TRUE(cells.at(2).m_isDispDay) << "day_disp_flag 1";
    EXPECT_EQ(cells.at(2).m_rewardData->Amount(), 300u) << "row 3 of the card, reward 3";
}

TEST_F(LoginBonusTest, ACalendarStampsTodayAnewAndLeavesMissedDaysBlank) {
    EXPECT_EQ(Marks(ToDayItemUIDataList(DateLoginBonusData({2, {1, 2, 5}}), 5)), "rr..Tn.");
}

TEST_F(LoginBonusTest, ATimeWindowHoldsItsBeginningButNotItsEnd) {
    LoginTimeRewardTable::LoadFromCsv("9,1,2,,,3600,7200,1\n9,2,3,,,10800,14400,2\n8,3,0,,,0,99999,1\n");
    const TimeLoginBonusData bonus({9, 0});
    EXPECT_FALSE(ToTimeWindowDisp(bonus, 3599));
    EXPECT_FALSE(ToTimeWindowDisp(bonus, 7200));

    const optional<TimeWindowDisp> first = ToTimeWindowDisp(bonus, 3600);
    ASSERT_EQ(Marks(first), "T");
    EXPECT_EQ(first->m_term, "10:00 - 11:00");
    EXPECT_EQ(first->m_nextTerm, "12:00 - 13:00");
    EXPECT_EQ(ToTimeWindowDisp(bonus, 14399).value().m_nextTerm, ""); // Window 3 is another bonus's.

    // The bonus took its windows when it was made; the next window is looked up in the table as it is now.
    LoginTimeRewardTable::LoadFromCsv("");
    EXPECT_EQ(Marks(ToTimeWindowDisp(bonus, 3600)), "T");
    EXPECT_EQ(ToTimeWindowDisp(bonus, 3600).value().m_nextTerm, "");
}

/// The windows are held against the server clock's Unix seconds, with the game zone's shift taken off, and
/// their terms show the wall clock that the player reads: 10:00 on the clock opens the window of 10:00.
TEST_F(LoginBonusTest, TheServerClockMeetsTheWindowThatItsTermShows) {
    LoginTimeRewardTable::LoadFromCsv("9,1,2,,,3600,7200,1\n");
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970-01-01 10:00:00"));
    EXPECT_EQ(MngServerInfo::NowUt(), 3600u) << "the clock's Unix seconds less GMT_SHIFT_TIME";
    EXPECT_EQ(ToTimeWindowDisp(TimeLoginBonusData({9, 0}), MngServerInfo::NowUt()).value().m_term,
              "10:00 - 11:00");
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970-01-01 09:59:59"));
    EXPECT_FALSE(ToTimeWindowDisp(TimeLoginBonusData({9, 0}), MngServerInfo::NowUt()));
}

TEST(LoginBonusRecords, TheBonusListsHaveTheirWireKeys) {
    const string json = R"({"c":[{"lbi":1,"rc":3}],"d":[{"lbi":2,"rd":[1,2]}],"t":[{"lbi":9,"lt":4}]})";
    const LoginBonusDataP data = JsonManager::FromJson<LoginBonusDataP>(json);
    ASSERT_EQ(data.count_login_bonus_list.size(), 1u);
    EXPECT_EQ(data.count_login_bonus_list[0].login_bonus_id, 1u);
    EXPECT_EQ(data.count_login_bonus_list[0].receive_count, 3);
    ASSERT_EQ(data.date_login_bonus_list.size(), 1u);
    EXPECT_EQ(data.date_login_bonus_list[0].receive_day, (List<u8>{1, 2}));
    const PtrList<TimeLoginBonusData> times = TimeLoginBonusDataExt::ToWithMst(data.time_login_bonus_list);
    ASSERT_EQ(times.Count(), 1);
    EXPECT_EQ(times[0]->LoginBonusId(), 9u);
    EXPECT_EQ(times[0]->LastTimeBonusId(), 4u);
    EXPECT_EQ(JsonManager::ToJson(data), json);
}

/// An idol with nothing to say on the occasion, or no idol at all, lets the panels go on at once.
TEST_F(LoginBonusTest, AnIdolWithoutAReactionCallsBackAtOnce) {
    int ended = 0;
    optional<IdolMotionManager> none;
    IdolMotionManagerExt::PlayIfNotNull(none, LOGIN_VOICE_TYPE::ITEM_GET, true, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    IdolMotionManagerExt::ClearIfNotNull(none);

    optional<IdolMotionManager> unknown(std::in_place, 999999u);
    IdolMotionManagerExt::PlayIfNotNull(unknown, LOGIN_VOICE_TYPE::ITEM_GET, true, [&] { ++ended; });
    EXPECT_EQ(ended, 2) << "no row for that idol";
    IdolMotionManagerExt::ClearIfNotNull(unknown);
}

/// A special stamp card of more than seven cells takes two lines, the first the longer.
TEST(LoginBonusRecords, ALongSpecialCardTakesTwoLines) {
    const std::pair<int, int> cases[] = {{7, 0}, {8, 4}, {9, 5}, {15, 8}, {1, 0}};
    for (const auto& [count, perLine] : cases) EXPECT_EQ(EventCellsPerLine(count), perLine) << count;
}

} // namespace
} // namespace kelm::login_bonus
