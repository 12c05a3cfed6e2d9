/*
 * Checks how scores and buffs become voltage rates, and how stuns, counters and the final result
 * follow from them. VoltageData reads the two LiveScoreData records it was built on, so the tests
 * change those records and then call DoUpdata to have the rates worked out and the events raised.
 * The stun and history tests pass a bool for the acting side, true being one's own.
 */
#include "rules_test.h"

namespace kelm::test {
namespace {

using enum PARAM_TYPE;

// The base values differ in STYLE alone, 1000 against 3000, and add up to 8000 over both sides.
struct VoltageTest : RulesTest {
    Ptr<LiveScoreData> mine = New<LiveScoreData>(ParamData{1000, 1000, 1000});
    Ptr<LiveScoreData> rival = New<LiveScoreData>(ParamData{1000, 1000, 3000});
};

TEST_F(VoltageTest, AScoreMovesTheSplitButHardlyTheSize) {
    VoltageBar bar(1000, 1000, 100);
    bar.Push(100, 0);
    // The figures match 2000 split 1100 to 1000, which is 1047.6 and 952.4, with both parts
    // rounded up. The total therefore grows by just 1.
    EXPECT_EQ(bar.MyBaseValue(), 1048);
    EXPECT_EQ(bar.TotalBaseValue(), 1048 + 953);
    EXPECT_EQ(bar.ShownRates(), (VoltageBar::Rates{52, 48}));

    // 52.4 % of the bar, of which the middle 60 % show.
    VoltageBar narrow(1000, 1000, 60);
    narrow.Push(100, 0);
    // With the outer 20 % cut off at each end, (52.4 - 20) / 60 gives 54 %.
    EXPECT_EQ(narrow.ShownRates(), (VoltageBar::Rates{54, 46}));

    // 50.5 % and 49.5 % both round up, and the larger gives way.
    VoltageBar close(1000, 1000, 100);
    close.Push(20, 0);
    EXPECT_EQ(close.ShownRates(), (VoltageBar::Rates{50, 50}));

    EXPECT_THROW(VoltageBar(1000, 1000, 0), Error);
}

TEST_F(VoltageTest, StartsEvenAndGivesTheTieToTheHost) {
    const VoltageData host(mine, rival, true), guest(rival, mine, false);
    // Rates begin at 50 whatever the base values, so the rival's larger STYLE gives no head start.
    EXPECT_EQ(host.Rates(), (VoltageRates{50, 50, 50}));
    EXPECT_TRUE(host.IsWinningWithGame());
    EXPECT_FALSE(guest.IsWinningWithGame());
    EXPECT_EQ(host.CalcAvgBaseValue(), 8000 / 3);
}

TEST_F(VoltageTest, AParamBreaksOnceAndThenFreezes) {
    VoltageData voltage(mine, rival, true);
    string trace;
    voltage.OnBreak +=
        [&](PARAM_TYPE type, bool isGet) { trace += fmt::format("{} {}, ", isGet ? "gain" : "lose", type); };
    voltage.OnChanged +=
        [&](PARAM_TYPE type) { trace += fmt::format("{} {}, ", type, voltage.GetRate(type)); };
    voltage.OnUpdate += [&] { trace += "update; "; };

    // Buffs shift the rate point for point: 50 + 49 leaves VOCAL at 99, and the score carries it
    // to 100. DANCE falls to 50 - 50 = 0 and STYLE to 50 - 16 = 34.
    mine->AddVoltageBuff(VOCAL, 49);
    mine->AddScore({3000, 0, 0});
    rival->AddVoltageBuff(DANCE, 50);
    rival->AddVoltageBuff(STYLE, 16);
    voltage.DoUpdata();
    EXPECT_EQ(voltage.GetDamageType(STYLE), DamageType::M);
    EXPECT_EQ(voltage.GetDamageType(VOCAL), DamageType::NONE);
    rival->ClearVoltageBuff();
    rival->AddScore({3000, 0, 0});
    voltage.DoUpdata();

    // A break is announced before the change of the same param, and the update comes last. The
    // second DoUpdata adds nothing to the trace, although the rival's buffs were cleared and its
    // score rose.
    EXPECT_EQ(trace, "gain VOCAL, VOCAL 100, lose DANCE, DANCE 0, STYLE 34, update; ");
    EXPECT_EQ(voltage.GetBreakdVoltageType(true), List<PARAM_TYPE>{VOCAL});
    EXPECT_FALSE(voltage.IsWinningConfirmed());
}

TEST_F(VoltageTest, AUnitRecordSumsItsSeatsAndTakesOverTheirBuffs) {
    mine->AddScore({1, -5, LiveScoreData::MAX_SCORE});
    rival->AddScore({2, 3, 4});
    mine->AddVoltageBuff(NONE, 5);
    rival->AddVoltageBuff(VOCAL, 3);
    LiveScoreData unit;
    unit.Sum({mine, rival});
    // The -5 counts as 0, so the second sum is 3, and the third stays capped at MAX_SCORE.
    EXPECT_EQ(unit.Values(), (Scores{3, 3, LiveScoreData::MAX_SCORE}));
    // A buff on NONE reaches every param, hence 5 + 3. Sum also empties the buffs of the records
    // it reads, so summing them again would not find those buffs.
    EXPECT_EQ(unit.GetVoltageBuff(VOCAL), 8);
    EXPECT_EQ(mine->GetVoltageBuff(VOCAL), 0);
}

TEST(LiveResult, TwoParamsDecide) {
    EXPECT_TRUE(IsWin(true, {50, 50, 40}, {50, 50, 60}));
    EXPECT_FALSE(IsWin(false, {50, 50, 40}, {50, 50, 60}));
    // Each rate is one's own share of the pair: 2 of 3 is 67, 1 of 3 is 33, and 0 against 0 counts
    // as 50.
    EXPECT_EQ(SkipVoltageRates({2, 0, 1}, {1, 0, 2}), (VoltageRates{67, 50, 33}));
    EXPECT_EQ(GetVoiceGroupType(true, 201), VoiceGroupType::LIVE_WIN_NORMAL);
    EXPECT_EQ(GetVoiceGroupType(false, 50), VoiceGroupType::LIVE_LOSE_GREAT_DIFF);

    LiveResultData result{.MyVoltage = {10, 80, 0}, .RivalVoltage = {90, 20, 100}};
    result.ForceWin();
    // Only the params being lost are lifted, to 51 against 49; the 80 is kept.
    EXPECT_EQ(result.MyVoltage, (VoltageRates{51, 80, 51}));
    EXPECT_EQ(result.RivalVoltage, (VoltageRates{49, 20, 49}));
}

struct StunTest : RulesTest {
    StunSystem stun;
};

TEST_F(StunTest, EndsWithTheOtherSidesAppealOrAfterSevenSeconds) {
    stun.AddValue(VOCAL, 9999, true);
    EXPECT_EQ(stun.MyData().Values, (PerParam<i32>{-9999, 0, 0}));
    EXPECT_TRUE(stun.RivalData().IsDanger());
    stun.AddValue(VOCAL, 500, true);
    EXPECT_TRUE(stun.IsCritical(true));
    EXPECT_FALSE(stun.IsCritical(false));
    stun.AddValue(VOCAL, 5000, false);
    // 9999 + 500 is capped at 10000, and the rival's own appeal does not lower it. The next appeal
    // from this side spends the stun and resets all three values.
    EXPECT_EQ(stun.RivalData().Values.Vocal, 10000);
    stun.AddValue(DANCE, 5000, true);
    EXPECT_EQ(stun.RivalData().Values, PerParam<i32>{});

    // The stun takes its start from this clock, so the time must be set before AddValue: 30 + 7 =
    // 37.
    LiveTimeManager::SetMusicTime(30);
    stun.AddValue(NONE, 10000, false);
    stun.Update(36.9f);
    EXPECT_TRUE(stun.IsCritical(false));
    stun.Update(37);
    EXPECT_FALSE(stun.IsCritical(false));
}

TEST_F(StunTest, ALaterParamInDangerDoesNotHideTheStun) {
    bool isRivalStunned = false;
    stun.OnStunForRivalPlayer += [&](bool isStun) { isRivalStunned = isStun; };
    stun.AddValue(VOCAL, 2000, true);
    // VOCAL reaches 10000 and is stunned, while DANCE and STYLE stop at 8000, which is only
    // danger.
    stun.AddValue(NONE, 8000, true);
    EXPECT_TRUE(isRivalStunned);
    stun.Init();
    EXPECT_FALSE(isRivalStunned);
}

TEST(StunState, FollowsTheThresholds) {
    using enum StunSystem::State;
    const std::pair<i32, StunSystem::State> cases[] = {{-10000, NORMAL}, {0, NORMAL},    {7999, NORMAL},
                                                       {8000, DANGER},   {9999, DANGER}, {10000, STUN}};
    for (const auto& [value, state] : cases) EXPECT_EQ(StunSystem::CheckState(value), state) << value;
}

TEST(AppealHistory, ACounterIsTheOtherSidesNextParamWithinTwoSeconds) {
    AppealHistoryManager history;
    EXPECT_FALSE(history.CanCounter(NONE, 0, true));
    history.SetHistory(VOCAL, {}, 10, true);
    // The cycle runs VOCAL, DANCE, STYLE and back to VOCAL, and exactly two seconds still counts.
    EXPECT_TRUE(history.CanCounter(DANCE, 12, false));
    EXPECT_FALSE(history.CanCounter(DANCE, 12.1f, false));
    EXPECT_FALSE(history.CanCounter(STYLE, 11, false));
    EXPECT_FALSE(history.CanCounter(DANCE, 11, true));

    history.SetHistory(DANCE, {}, 11, false);
    history.SetHistory(STYLE, {}, 12, true);
    history.SetHistory(VOCAL, {}, 13, false);
    // DANCE at 11 and VOCAL at 13 are the rival's two counters, STYLE at 12 is the one in between.
    // By 15.1 the chance to answer VOCAL has passed, which ends this side's chain but not the
    // rival's.
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 2);
    EXPECT_EQ(history.MyContinuousCounterCount.Value(), 1);
    EXPECT_EQ(history.MyCounterValidType(), DANCE);
    history.DoUpdate(15.1f);
    EXPECT_EQ(history.MyCounterValidType(), NONE);
    EXPECT_EQ(history.MyContinuousCounterCount.Value(), 0);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 2);
}

} // namespace
} // namespace kelm::test
