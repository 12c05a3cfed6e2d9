#include "core/json.h"
#include "core/kelm_tester.h"
#include "core/settings/mng_server_info.h"
#include "master/texts/bool_string.h"
#include "menus/login_bonus/bonus_card.h"
#include "menus/login_bonus/bonus_panel_ui.h"
#include "menus/login_bonus/idol_motion_manager.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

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

/// Of two windows open at once the first in the file gives the rewards, and each of them promises its card's
/// place, whatever the reward row's flag says.
TEST_F(LoginBonusTest, TheFirstOpenWindowGivesItsWholeGroupFixedInPlace) {
    LoginBonusRewardTable::LoadFromCsv("77,CARD,10,1,0\n77,ITEM,701,2,0\n78,ITEM,702,1,1\n");
    LoginTimeRewardTable::LoadFromCsv("9,1,0,,,0,7200,77\n9,2,0,,,3600,7200,78\n");
    const optional<TimeWindowDisp> disp = ToTimeWindowDisp(TimeLoginBonusData({9, 0}), 3600);
    ASSERT_EQ(Marks(disp), "TT");
    EXPECT_THAT(Select(disp->m_list, [](const TimeItemUIData& cell) { return cell.m_count; }),
                testing::ElementsAre(1, 2));
    for (const TimeItemUIData& cell : disp->m_list) {
        SCOPED_TRACE(cell.m_count);
        EXPECT_EQ(cell.m_rewardData->Data().reward_amount, u32(cell.m_count));
        EXPECT_TRUE(cell.m_rewardData->IsPositionFix());
    }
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
    const List<Ptr<TimeLoginBonusData>> times =
        ToList(TimeLoginBonusDataExt::ToWithMst(data.time_login_bonus_list));
    ASSERT_EQ(times.size(), 1u);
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

/// The special card, the calendar and the time window of the scene's layout, played with sound callbacks that
/// note themselves.
class BonusPanelTest : public KitTest {
protected:
    BonusPanelTest() {
        m_root = Build(R"(<Layout namespace="login_bonus"><Use file="Scenes/LoginBonusScene.xml"/><Canvas>
  <BonusPanel name="eventCountUI" title="Special Bonus" icon="90" columns="0" count="true" panel="CountUI" isEvent="true"
              n_countIconUIContainer.grid="sheet/gridUI" n_countIconUIContainer.original="sheet/gridUI/countIconUIOriginal"/>
  <BonusPanel name="dayUI" title="Monthly Bonus" icon="60" columns="8"
              countIconUIContainer.grid="sheet/gridUI" countIconUIContainer.original="sheet/gridUI/countIconUIOriginal"/>
  <BonusPanel name="timeUI" title="Time Bonus" icon="116" columns="4" panel="TimeUI" kind="TimeItemUI" original="timeIconUIOriginal"
              timeIconUIContainer.grid="sheet/gridUI" timeIconUIContainer.original="sheet/gridUI/timeIconUIOriginal">
    <Stat name="nextTermBaseUI" caption="Next bonus" label="nextTermLabelUI" width="320" height="36" y="-186"/>
  </BonusPanel>
</Canvas></Layout>)");
        StepFrames();
    }

    static Ptr<RewardData> Reward() { return New<RewardData>(REWARD_TYPE::CURRENCY, "FREE", 100, false); }

    /// Three days, the second of them today's, the first received.
    void PlayDays(int days = 3) {
        List<DayItemUIData> list;
        for (int day = 1; day <= days; ++day) list.emplace_back(day == 2, day == 3, day == 1, day, Reward());
        Panel<DayUI>()->Play("term", list, Note("stamp"), Note("closeup"), Note("voice"), Note("done"));
    }

    template <class T>
    Ref<T> Panel() const {
        return m_root->FindDeep(std::is_same_v<T, DayUI> ? "dayUI" : "timeUI", true)
            ->template GetComponent<T>();
    }
    /// A cell of the panel, from 1.
    Ref<SceneObject> Cell(string_view panel, int place) const {
        return m_root->FindDeep(panel, true)->FindDeep(fmt::format("{:04}", place), true);
    }
    float StampAlpha(string_view panel, int place) const {
        return Cell(panel, place)->FindDeep("stampUI", true)->GetComponent<Widget>()->Alpha();
    }
    bool IsHighlighted(int day) const {
        return Cell("dayUI", day)->FindDeep("frameUI", true)->GetComponent<Sprite>()->SpriteName() ==
               ToLoginBonusFrameBase(true);
    }

    Ref<SceneObject> m_root;
};

// A tap in the pause before the stamp ends the panel at once: today's cell stays unstamped, no close-up
// plays, and the next day is not marked.
TEST_F(BonusPanelTest, ATapBeforeTheStampEndsThePanelWithoutItsEffects) {
    PlayDays();
    StepSeconds(0.3f);
    Tap({0, 0});
    StepSeconds(2);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
    EXPECT_FALSE(Panel<DayUI>()->IsActiveSelf());
    EXPECT_EQ(StampAlpha("dayUI", 1), 1);
    EXPECT_EQ(StampAlpha("dayUI", 2), 0);
    EXPECT_FALSE(IsHighlighted(3));
}

// Played out, today is stamped and its reward shown close up until a tap; the next day is then marked, and a
// further tap ends the panel.
TEST_F(BonusPanelTest, TheCloseUpWaitsForATapAndTheNextTapEndsThePanel) {
    PlayDays();
    StepSeconds(0.15f + 0.5f + 0.9f + 1);
    EXPECT_EQ(StampAlpha("dayUI", 2), 1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"stamp", "closeup", "voice"}));
    StepSeconds(2);
    EXPECT_FALSE(IsHighlighted(3)) << "the close-up loops until a tap";
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_TRUE(IsHighlighted(3));
    EXPECT_TRUE(TakeHeard().empty());
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
}

// The panel plays the next bonus of its kind on cells of its own: none of the last bonus's stay.
TEST_F(BonusPanelTest, PlayingAgainLeavesNoCellsOfTheLastBonus) {
    PlayDays(3);
    StepSeconds(0.3f);
    Tap({0, 0});
    StepSeconds(1);
    PlayDays(2);
    StepSeconds(0.3f);
    EXPECT_TRUE(Cell("dayUI", 2));
    EXPECT_FALSE(Cell("dayUI", 3));
    int copies = 0;
    for (const Ref<Transform>& child :
         m_root->FindDeep("dayUI", true)->FindDeep("gridUI", true)->GetAllChild())
        copies += child->IsActiveSelf();
    EXPECT_EQ(copies, 2);
}

// A panel skipped during its stamp and played at once for the next bonus: the first bonus's steps still under
// way touch nothing of the second, which has its own pause, stamp and close-up.
TEST_F(BonusPanelTest, ABonusSkippedDuringItsStampLeavesTheNextItsOwnEffects) {
    PlayDays();
    StepSeconds(0.15f + 0.5f + 0.3f);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"stamp"}));
    Tap({0, 0});
    for (int frame = 0; frame < 120 && m_heard.empty(); ++frame) StepFrames();
    ASSERT_EQ(TakeHeard(), (std::vector<string>{"done"}));
    PlayDays();
    StepSeconds(0.3f);
    EXPECT_TRUE(TakeHeard().empty()) << "the new bonus is still in its pause";
    EXPECT_EQ(StampAlpha("dayUI", 2), 0);
    StepSeconds(0.15f + 0.5f + 0.9f + 1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"stamp", "closeup", "voice"}));
    EXPECT_EQ(StampAlpha("dayUI", 2), 1);
    Tap({0, 0});
    StepSeconds(1);
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
}

// A day whose reward row the tables lack shows its cell without a reward rather than stopping the game, also
// when it is today's and its reward is shown close up.
TEST_F(BonusPanelTest, ADayWithoutItsRewardRowShowsNoRewardIcon) {
    const List<DayItemUIData> list{{false, false, true, 1, Reward()}, {true, false, false, 2, nullptr}};
    Panel<DayUI>()->Play("term", list, Note("stamp"), Note("closeup"), Note("voice"), Note("done"));
    StepSeconds(0.15f + 0.5f + 0.9f + 1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"stamp", "closeup", "voice"}));
    EXPECT_TRUE(Cell("dayUI", 1)->FindDeep("rewardIconUI", true)->IsActiveSelf());
    EXPECT_FALSE(Cell("dayUI", 2)->FindDeep("rewardIconUI", true)->IsActiveSelf());
    EXPECT_EQ(StampAlpha("dayUI", 2), 1);
}

// Every reward of a time window is today's: each is stamped in turn, then each shown close up in turn, each
// waiting for a tap. The idol does not speak, and without a next window its term is hidden.
TEST_F(BonusPanelTest, ATimeWindowStampsEachRewardThenShowsEachCloseUp) {
    const List<TimeItemUIData> list{
        {true, false, 1, Reward()}, {true, false, 2, Reward()}, {true, false, 3, Reward()}};
    Panel<TimeUI>()->Play("10:00 - 11:00", "", list, Note("stamp"), Note("closeup"), Note("done"));
    StepSeconds(0.15f + 0.5f + 3 * 0.9f + 0.5f);
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(StampAlpha("timeUI", place), 1) << place;
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"stamp", "stamp", "stamp", "closeup"}));
    EXPECT_FALSE(m_root->FindDeep("nextTermBaseUI", true)->IsActiveSelf());
    for (const char* after : {"closeup", "closeup"}) {
        StepSeconds(1);
        Tap({0, 0});
        StepSeconds(1);
        EXPECT_EQ(TakeHeard(), (std::vector<string>{after}));
    }
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_TRUE(TakeHeard().empty()) << "the last close-up ends; the panel waits";
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
}

// With a next window, its term shows under the panel from the start.
TEST_F(BonusPanelTest, ATimeWindowWithANextWindowShowsItsTerm) {
    Panel<TimeUI>()->Play("10:00 - 11:00", "12:00 - 13:00", {{true, false, 1, Reward()}}, Note("stamp"),
                          Note("closeup"), Note("done"));
    StepSeconds(0.3f);
    EXPECT_TRUE(m_root->FindDeep("nextTermBaseUI", true)->IsActiveSelf());
    EXPECT_EQ(m_root->FindDeep("nextTermLabelUI", true)->GetComponent<Label>()->Text(), "12:00 - 13:00");
}

// The special card of nine days lays its cells out in lines of five and four.
TEST_F(BonusPanelTest, ASpecialCardOfNineDaysTakesLinesOfFive) {
    List<CountItemUIData> list;
    for (int day = 1; day <= 9; ++day) list.emplace_back(true, day == 1, day == 2, false, day, Reward());
    const Ref<CountUI> panel = m_root->FindDeep("eventCountUI", true)->GetComponent<CountUI>();
    panel->Play("term", "", list, Note("stamp"), Note("closeup"), Note("voice"), Note("done"));
    StepSeconds(0.3f);
    EXPECT_EQ(
        m_root->FindDeep("eventCountUI", true)->FindDeep("gridUI", true)->GetComponent<Grid>()->MaxPerLine(),
        5);
}

// An automatic test run does not wait for taps: the panel ends at once, without its stamp or close-up.
TEST_F(BonusPanelTest, ATestRunEndsThePanelWithoutItsEffects) {
    KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
    PlayDays();
    StepSeconds(3);
    KelmTester::SetFlags(TEST_FLAG::NONE);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
    EXPECT_EQ(StampAlpha("dayUI", 2), 0);
}

} // namespace
} // namespace kelm::login_bonus
