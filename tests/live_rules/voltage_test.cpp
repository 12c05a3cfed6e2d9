/*
 * Checks the rules of a two-sided contest over three params, VOCAL, DANCE and STYLE, from single
 * scores up to the final result. Scores and buffs go into one LiveScoreData per side; a
 * VoltageData holds both records, reads them on DoUpdata and turns them into rates out of 100,
 * raising events for breaks and changes. The later tests cover the result built from such rates,
 * the stun values that appeals push up and down, and the history that decides whether an appeal
 * counters the one before it. In calls that take a side as a bool, true is mine and false the
 * rival's. Times are passed in as plain music seconds, so no test waits on a clock.
 */
#include "rules_test.h"

#include "core/enums/live_type.h"

namespace kelm::test {
namespace {

using enum PARAM_TYPE;

// GoogleTest builds the fixture anew for each test, so scores, buffs and breaks do not carry over
// from one test to the next. The three values stand in the order VOCAL, DANCE, STYLE.
struct VoltageTest : RulesTest {
    Ptr<LiveScoreData> mine = New<LiveScoreData>(ParamData{1000, 1000, 1000});
    // Only STYLE differs from mine, which gives bars of 2000, 2000 and 4000. The uneven 1000 to
    // 3000 shows whether a starting rate comes from the params or is simply even.
    Ptr<LiveScoreData> rival = New<LiveScoreData>(ParamData{1000, 1000, 3000});
};

TEST_F(VoltageTest, AScoreMovesTheSplitButHardlyTheSize) {
    VoltageBar bar(1000, 1000, 100);
    bar.Push(100, 0);
    // The share is 1100 of 2100, or 524 per mille, and 524 per mille of the old 2000 is 1048. The
    // 100 points thus move the split, while the total goes from 2000 to just 2001.
    EXPECT_EQ(bar.MyBaseValue(), 1048);
    EXPECT_EQ(bar.TotalBaseValue(), 1048 + 953);
    EXPECT_EQ(bar.ShownRates(), (VoltageBar::Rates{52, 48}));

    // 52.4 % of the bar, of which the middle 60 % show.
    VoltageBar narrow(1000, 1000, 60);
    // With 60 % visible, 20 % is hidden at each end, so the shown rate is (52.4 - 20) / 60 = 54 %
    // and the rival's is (47.6 - 20) / 60 = 46 %.
    narrow.Push(100, 0);
    EXPECT_EQ(narrow.ShownRates(), (VoltageBar::Rates{54, 46}));

    // 50.5 % and 49.5 % both round up, and the larger gives way.
    VoltageBar close(1000, 1000, 100);
    // 1020 of 2020 is 505 per mille, which rounds to 51, and the remaining 495 rounds to 50. Shown
    // rates have to add up to 100, so one of them must drop by one.
    close.Push(20, 0);
    EXPECT_EQ(close.ShownRates(), (VoltageBar::Rates{50, 50}));

    // A gauge with no visible part is refused by the constructor, so no bar with that range can
    // exist.
    EXPECT_THROW(VoltageBar(1000, 1000, 0), Error);

    // An empty bar gives each side 50 per mille, which shows as 5 %.
    EXPECT_EQ(VoltageBar(0, 0, 100).RoundedRates(), (VoltageBar::Rates{5, 5}));
}

TEST_F(VoltageTest, TheBarIsTheUnitsParamsTimesTheBaseCoefficient) {
    // The constant is loaded before the record is built. Each param is multiplied on its own:
    // 1000, 2000 and 7 become 3000, 6000 and 21.
    LoadConstants({{"VOLTAGE_BASE_COEFFICIENT", 3}});
    const LiveScoreData record(ParamData{1000, 2000, 7});
    EXPECT_EQ(record.BaseValues(), (Scores{3000, 6000, 21}));
}

TEST_F(VoltageTest, StartsEvenAndGivesTheTieToTheHost) {
    // The same two records are seen from both ends, with the last argument telling which end is
    // the host. At 50 to 50 on all params exactly one of the two views may be winning, or both
    // players would be told the same.
    const VoltageData host(mine, rival, true), guest(rival, mine, false);
    EXPECT_EQ(host.Rates(), (VoltageRates{50, 50, 50}));
    EXPECT_TRUE(host.IsWinningWithGame());
    EXPECT_FALSE(guest.IsWinningWithGame());
    // The bars hold 2000, 2000 and 4000, and the average is an integer division, so the fraction
    // is dropped: 2666.
    EXPECT_EQ(host.CalcAvgBaseValue(), 8000 / 3);

    // Nothing has moved since the record was made, so a plain update tells nobody.
    VoltageData fresh(mine, rival, true);
    int events = 0;
    fresh.OnUpdate += [&] { ++events; };
    fresh.OnChanged += [&](PARAM_TYPE) { ++events; };
    fresh.OnBreak += [&](PARAM_TYPE, bool) { ++events; };
    fresh.DoUpdata();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(fresh.Rates(), (VoltageRates{50, 50, 50}));
}

TEST_F(VoltageTest, TheAverageBaseCountsTheHiddenPartOfANarrowGaugeByHalf) {
    LoadConstants({{"ENABLE_VOLTAGE_GAUGE_RANGE", 60}});
    const auto even = New<LiveScoreData>(ParamData{1000, 1000, 1000});
    // Each bar holds 2000. The visible 60 % counts in full as 1200 and the hidden 800 as 400,
    // which makes 1600 for each param and so for the average. An even rival is needed here because
    // the fixture's STYLE bar is twice as large.
    EXPECT_EQ(VoltageData(mine, even, true).CalcAvgBaseValue(), 1600);
}

TEST_F(VoltageTest, OneGainedBreakDoesNotConfirmTheWinWhateverIsLost) {
    VoltageData voltage(mine, rival, true);
    voltage.SetVoltageRate(STYLE, 0, true);
    voltage.SetVoltageRate(VOCAL, 100, true);
    voltage.SetVoltageRate(DANCE, 0, true);
    // The count covers gained breaks and leaves out the two lost ones, although all three params
    // are broken by now.
    EXPECT_EQ(voltage.BreakedVoltageCount(), 1);
    EXPECT_FALSE(voltage.IsWinningConfirmed());
    // The argument picks lost or gained breaks. STYLE is expected before DANCE, the order in which
    // they were broken, not the VOCAL, DANCE, STYLE order used elsewhere.
    EXPECT_EQ(voltage.GetBreakdVoltageType(false), (List<PARAM_TYPE>{STYLE, DANCE}));
    EXPECT_EQ(voltage.GetBreakdVoltageType(true), List<PARAM_TYPE>{VOCAL});
}

TEST_F(VoltageTest, AParamBreaksOnceAndThenFreezes) {
    VoltageData voltage(mine, rival, true);
    string trace;
    // All three handlers write to one string, so the test checks the order between events as well
    // as their number. For a param that breaks, the break is told before the change, and the
    // update comes once after all params.
    voltage.OnBreak +=
        [&](PARAM_TYPE type, bool isGet) { trace += fmt::format("{} {}, ", isGet ? "gain" : "lose", type); };
    voltage.OnChanged +=
        [&](PARAM_TYPE type) { trace += fmt::format("{} {}, ", type, voltage.GetRate(type)); };
    voltage.OnUpdate += [&] { trace += "update; "; };

    // A buff is added to the rate in points. From 50, a buff of 49 would stop at 99, so it takes
    // the score as well to bring VOCAL to 100. The rival's 50 takes DANCE from 50 to 0 and its 16
    // takes STYLE to 34.
    mine->AddVoltageBuff(VOCAL, 49);
    mine->AddScore({3000, 0, 0});
    rival->AddVoltageBuff(DANCE, 50);
    rival->AddVoltageBuff(STYLE, 16);
    voltage.DoUpdata();
    EXPECT_EQ(voltage.GetDamageType(STYLE), DamageType::M);
    EXPECT_EQ(voltage.GetDamageType(VOCAL), DamageType::NONE);
    rival->ClearVoltageBuff();
    // These points would pull an open VOCAL back towards the middle. It is already broken, so it
    // stays gained.
    rival->AddScore({3000, 0, 0});
    voltage.DoUpdata();

    EXPECT_EQ(trace, "gain VOCAL, VOCAL 100, lose DANCE, DANCE 0, STYLE 34, update; ");
    EXPECT_EQ(voltage.GetBreakdVoltageType(true), List<PARAM_TYPE>{VOCAL});
    EXPECT_FALSE(voltage.IsWinningConfirmed());
}

TEST_F(VoltageTest, AUnitRecordSumsItsSeatsAndTakesOverTheirBuffs) {
    mine->AddScore({1, -5, LiveScoreData::MAX_SCORE});
    rival->AddScore({2, 3, 4});
    mine->AddVoltageBuff(NONE, 5);
    rival->AddVoltageBuff(VOCAL, 3);
    const auto unit = New<LiveScoreData>();
    // Sum clamps and moves at once. VOCAL is 1 + 2, DANCE is 0 + 3 because the -5 was raised to 0
    // when it was written, and STYLE stops at MAX_SCORE instead of running 4 over. The buffs 5 and
    // 3 add up to 8 on the unit and are cleared on the seats, so they do not count twice.
    LiveScoreManager(unit, {mine, rival}).Sum();
    EXPECT_EQ(unit->Values(), (Scores{3, 3, LiveScoreData::MAX_SCORE}));
    EXPECT_EQ(unit->GetVoltageBuff(VOCAL), 8);
    EXPECT_EQ(mine->GetVoltageBuff(VOCAL), 0);
}

TEST_F(VoltageTest, AScoreRecordKeepsItsBoundsAndTellsEveryWrite) {
    LiveScoreData record(ParamData{10, 20, 30}, {}, 0, LiveScoreData::MAX_SCORE);
    List<i32> totals;
    record.OnChanged += [&](i32 total) { totals.push_back(total); };
    // The return value is the total, and it is capped like each single score: 0, MAX_SCORE and 7
    // give MAX_SCORE, not 7 more.
    EXPECT_EQ(record.SetScore({-1, 100'000'000, 7}), LiveScoreData::MAX_SCORE);
    EXPECT_EQ(record.Values(), (Scores{0, LiveScoreData::MAX_SCORE, 7}));
    EXPECT_EQ(record.AddScore({}), LiveScoreData::MAX_SCORE);
    EXPECT_EQ(record.SetScore({LiveScoreData::MAX_SCORE, LiveScoreData::MAX_SCORE, LiveScoreData::MAX_SCORE}),
              LiveScoreData::MAX_SCORE);
    // Three writes give three events, even though the empty AddScore changed nothing and the total
    // was the same each time. Listeners cannot take an event as proof of a change.
    EXPECT_EQ(totals.size(), 3u);
    // The cap holds for the score alone. The param's own 30 is added after it, so this sum may
    // exceed MAX_SCORE.
    EXPECT_EQ(record.TotalStyle(), LiveScoreData::MAX_SCORE + 30);
    EXPECT_EQ(record.GetBaseValue(NONE), 0);

    // NONE as a target means all three params, so VOCAL gets 5 + 3 = 8 and DANCE 5. The value 4 is
    // no param and is ignored. Reading with NONE gives 0, not a sum.
    record.AddVoltageBuff(NONE, 5);
    record.AddVoltageBuff(VOCAL, 3);
    record.AddVoltageBuff(static_cast<PARAM_TYPE>(4), 9);
    EXPECT_EQ(record.VocalVoltageBuff(), 8);
    EXPECT_EQ(record.DanceVoltageBuff(), 5);
    EXPECT_EQ(record.GetVoltageBuff(NONE), 0);

    // The arguments after the params are the starting scores, the lower bound and the upper bound.
    // 50 - 45 = 5 is raised to 10, 50 + 60 = 110 is cut to 100, and the third stays at 50.
    LiveScoreData bounded({}, {50, 50, 50}, 10, 100);
    EXPECT_EQ(bounded.AddScore({-45, 60, 0}), 10 + 100 + 50);

    // Dispose drops the listeners but leaves the record usable: it still takes scores, and the
    // listener added further down is heard again.
    record.Dispose();
    record.AddScore({});
    EXPECT_EQ(totals.size(), 3u);

    ILiveScoreData& view = record;
    int heard = 0;
    // The token is the handle for removing this one listener, so it has to be kept for as long as
    // the listener is registered.
    const EventToken token = view.AddOnChanged([&](i32) { ++heard; });
    record.AddScore({});
    view.RemoveOnChanged(token);
    record.AddScore({});
    EXPECT_EQ(heard, 1);
}

TEST_F(VoltageTest, UnplayedRecordsHaveNoBarAndAUnitOfNoSeatsScoresNothing) {
    const DummyScoreData dummy(1, 2, 3);
    const SkipScoreData skipped(ScoreDataP{10, 20, 30});
    EXPECT_EQ(dummy.GetTotal(), 6);
    EXPECT_EQ(skipped.Values(), (Scores{10, 20, 30}));
    EXPECT_EQ(skipped.BaseValues(), Scores{});
    EXPECT_EQ(skipped.GetVoltageBuff(VOCAL), 0);

    const Ptr<LiveScoreData> unit = New<LiveScoreData>();
    // The unit starts with leftovers on purpose. Sum replaces scores and buffs instead of adding
    // to them, so with no seats both end at zero rather than at their old values.
    unit->AddScore({4, 4, 4});
    unit->AddVoltageBuff(NONE, 2);
    LiveScoreManager nobody(unit, {});
    EXPECT_EQ(nobody.Sum()->Values(), Scores{});
    EXPECT_EQ(unit->VoltageBuffs(), Scores{});
}

TEST(VoltageArithmetic, SharesRoundHalfUpAndTheLargerGivesWay) {
    using namespace LiveUtils;
    // Shares are per mille: 1 of 3 is 333.3 and gives 333, 2 of 3 is 666.7 and gives 667. The pair
    // 0 and 0 has no share to divide and gives a fixed 50, which here means 5 %, not half.
    const std::tuple<i64, i64, i64> shares[] = {
        {0, 0, 50}, {1, 2, 333}, {2, 1, 667}, {1, 0, 1000}, {1, 1, 500}};
    for (const auto& [mine, rival, permille] : shares)
        EXPECT_EQ(CalcVoltageRate(mine, rival), permille) << mine;
    EXPECT_EQ(RoundingOffForVoltageRate(505), 51);
    EXPECT_EQ(RoundingOffForVoltageRate(504), 50);

    // (mine, rival, adjusted, adjusted without a break)
    const std::tuple<int, int, int, int> adjustments[] = {
        {51, 50, 50, 50}, {50, 51, 50, 50}, {60, 40, 60, 60}, {100, 0, 100, 99}, {0, 100, 0, 1}};
    for (const auto& [mine, rival, adjusted, withoutBreak] : adjustments) {
        EXPECT_EQ(AdjustmentForVoltageRate(mine, rival), adjusted) << mine << '/' << rival;
        EXPECT_EQ(AdjustmentForVoltageRateWithoutBreak(mine, rival), withoutBreak) << mine << '/' << rival;
    }

    // (mine, rival, rate)
    const std::tuple<u32, u32, int> skipped[] = {{2, 1, 67}, {1, 2, 33}, {0, 0, 50}, {1, 1, 50}, {0, 5, 0}};
    for (const auto& [mine, rival, rate] : skipped) EXPECT_EQ(SkipVoltageData::GetRate(mine, rival), rate);
    EXPECT_EQ(SkipVoltageData(ScoreDataP{2, 0, 1}, ScoreDataP{1, 0, 2}), (VoltageRates{67, 50, 33}));
    EXPECT_EQ(DummyVoltageData(), (VoltageRates{50, 50, 50}));
}

TEST_F(VoltageTest, AParamShowsItsBarAndTakesAnAdjustment) {
    VoltageData voltage(mine, rival, true);
    mine->AddScore({100, 0, 0});
    voltage.DoUpdata();
    const VoltageData::ParamData& vocal = voltage.VocalData();
    EXPECT_EQ(vocal.ParamType(), VOCAL);
    EXPECT_EQ(vocal.MyRate(), 52);
    EXPECT_EQ(vocal.RivalRate(), 48);
    // The differences are taken from the even 50, so they mirror each other: 52 gives 2 and 48
    // gives -2.
    EXPECT_EQ(vocal.MyRateDiff(), 2);
    EXPECT_EQ(vocal.RivalRateDiff(), -2);
    EXPECT_EQ(vocal.GetRateData().MyBaseValue(), 1048);
    EXPECT_EQ(vocal.GetRateData().MyRate(), 524);
    EXPECT_EQ(vocal.GetRateData().RivalRate(), 476);
    // NONE has no bar. The pointer is null and has to be checked before use, while GetRate answers
    // with a plain 0.
    EXPECT_EQ(voltage.GetRateData(NONE), nullptr);
    EXPECT_EQ(voltage.GetRate(NONE), 0);

    // Kept out of the breaks, a forced rate stops at 99; the default adjustment lets it reach 100.
    int updates = 0;
    voltage.OnUpdate += [&] { ++updates; };
    voltage.SetAdjustmentForVoltageRateFunc(LiveUtils::AdjustmentForVoltageRateWithoutBreak);
    voltage.SetVoltageRate(100, 0, 50);
    EXPECT_EQ(voltage.Rates(), (VoltageRates{99, 1, 50}));
    EXPECT_FALSE(voltage.IsVocalBreaked());
    // The adjustment without a break is still set at this point, yet this call takes DANCE to 0
    // and breaks it.
    voltage.SetVoltageRate(DANCE, 0, true);
    EXPECT_TRUE(voltage.IsDanceBreaked());
    // A forced rate still moves a broken param, but it breaks no more and tells nobody.
    List<PARAM_TYPE> changed;
    voltage.OnChanged += [&](PARAM_TYPE type) { changed.push_back(type); };
    voltage.SetVoltageRate(DANCE, 60, true);
    EXPECT_EQ(voltage.DanceRate(), 60);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(voltage.GetBreakdVoltageType(false), List<PARAM_TYPE>{DANCE});
    // Three forced rates have been set without a single OnUpdate. The next DoUpdata reports them,
    // once for all.
    EXPECT_EQ(updates, 0);
    voltage.DoUpdata();
    EXPECT_EQ(updates, 1);

    voltage.Dispose();
    // After Dispose a forced rate of 0 no longer breaks the param, whereas the same call broke
    // DANCE above.
    voltage.SetVoltageRate(STYLE, 0, true);
    EXPECT_FALSE(voltage.IsStyleBreaked());
}

TEST(VoltageBreak, GivesTenSecondsOfBonusTime) {
    const VoltageBreakData broken{.BreakType = PARAM_TYPE::DANCE, .MusicTime = 20, .IsGet = true};
    // The end belongs to the window: 20 + 10 = 30 still counts, and anything later does not.
    EXPECT_TRUE(broken.IsBonusTime(30));
    EXPECT_FALSE(broken.IsBonusTime(30.01f));
}

TEST(LiveResult, TwoParamsDecide) {
    // Two params are tied at 50 and the third is lost. The host is given both ties and wins two to
    // one; the same rates seen by the guest win nothing.
    EXPECT_TRUE(IsWin(true, {50, 50, 40}, {50, 50, 60}));
    EXPECT_FALSE(IsWin(false, {50, 50, 40}, {50, 50, 60}));
    EXPECT_EQ(SkipVoltageData(Scores{2, 0, 1}, Scores{1, 0, 2}), (VoltageRates{67, 50, 33}));
    // The cases sit on both sides of each limit. A win is narrow up to 200, normal up to 250 and
    // great above; a defeat is great up to 50, normal up to 100 and narrow above.
    const std::tuple<bool, int, VoiceGroupType> voices[] = {
        {true, 251, VoiceGroupType::LIVE_WIN_GREAT_DIFF},
        {true, 250, VoiceGroupType::LIVE_WIN_NORMAL},
        {true, 201, VoiceGroupType::LIVE_WIN_NORMAL},
        {true, 200, VoiceGroupType::LIVE_WIN_NARROW_MARGIN},
        {false, 101, VoiceGroupType::LIVE_LOSE_NARROW_MARGIN},
        {false, 100, VoiceGroupType::LIVE_LOSE_NORMAL},
        {false, 51, VoiceGroupType::LIVE_LOSE_NORMAL},
        {false, 50, VoiceGroupType::LIVE_LOSE_GREAT_DIFF}};
    for (const auto& [isWin, total, voice] : voices)
        EXPECT_EQ(GetVoiceGroupType(isWin, total), voice) << isWin << ' ' << total;

    // Mine first: 60/40, 50/50, 30/70 wins; 60/40, 40/60, 30/70 loses.
    const auto made = [](VoltageRates mine, VoltageRates rival) {
        return LiveResultData(nullptr, false, New<DummyScoreData>(), New<DummyScoreData>(), mine, rival, 0, 0,
                              0, 0, {});
    };
    EXPECT_TRUE(made({60, 50, 30}, {40, 50, 70}).IsWin());
    EXPECT_FALSE(made({60, 50, 30}, {40, 50, 70}).IsLose());
    EXPECT_FALSE(made({60, 40, 30}, {40, 60, 70}).IsWin());
    EXPECT_TRUE(made({60, 40, 30}, {40, 60, 70}).IsLose());
    const auto myScores = New<DummyScoreData>(), rivalScores = New<DummyScoreData>();
    // The four counts all differ, so two arguments passed or stored in the wrong order would fail
    // the comparison below.
    const LiveResultData full(nullptr, true, myScores, rivalScores, {60, 50, 30}, {40, 50, 70}, 2, 5, 1, 3,
                              {});
    EXPECT_EQ(std::tie(full.m_gaugeBreak, full.m_appealCount, full.m_spAppealCount, full.m_counterCount),
              std::make_tuple(2u, 5u, 1u, 3u));
    EXPECT_TRUE(full.m_isFreeLive);
    EXPECT_EQ(full.m_myScoreData, myScores);
    EXPECT_EQ(full.m_rivalScoreData, rivalScores);
    EXPECT_EQ(full.m_rivalVoltageData, (VoltageRates{40, 50, 70}));
    const LiveResultData empty;
    // IsLose is not the opposite of IsWin: a default result is neither, even with its rates at 50
    // to 50. Its score records exist, so they can be read without a null check.
    EXPECT_FALSE(empty.IsWin() || empty.IsLose());
    EXPECT_EQ(empty.m_myVoltageData, (VoltageRates{50, 50, 50}));
    EXPECT_EQ(empty.m_rivalScoreData->GetTotal(), 0);

    LiveResultData result = made({10, 80, 0}, {90, 20, 100});
    // ForceWin lifts every lost param to the smallest lead, 51 to 49, not just as many as a win
    // needs. The 80 to 20 that was already won is left alone.
    result.ForceWin();
    EXPECT_TRUE(result.IsWin() && !result.IsLose());
    EXPECT_EQ(result.m_myVoltageData, (VoltageRates{51, 80, 51}));
    EXPECT_EQ(result.m_rivalVoltageData, (VoltageRates{49, 20, 49}));
    // A tie at 50 is mine, as the host's: it stays.
    LiveResultData tied = made({50, 10, 30}, {50, 90, 70});
    ASSERT_TRUE(tied.IsLose());
    tied.ForceWin();
    EXPECT_EQ(tied.m_myVoltageData, (VoltageRates{50, 51, 51}));
    EXPECT_EQ(tied.m_rivalVoltageData, (VoltageRates{50, 49, 49}));
    // A live that was won anyway keeps its rates, the lost style too.
    LiveResultData won = made({60, 50, 30}, {40, 50, 70});
    won.ForceWin();
    EXPECT_TRUE(won.IsWin());
    EXPECT_EQ(won.m_myVoltageData, (VoltageRates{60, 50, 30}));
    EXPECT_EQ(won.m_rivalVoltageData, (VoltageRates{40, 50, 70}));
}

// A live's type is read by its exact upper-case name only, and the list without NONE starts at the produce
// live.
TEST(LiveType, ReadsOnlyItsExactNameAndListsSixTypesWithoutNone) {
    using enum LIVE_TYPE;
    // A name that does not match gives NONE and does not throw, so a misspelt type looks the same
    // as no type.
    EXPECT_EQ(LiveTypeUtils::FromString("produce"), NONE);
    EXPECT_EQ(LiveTypeUtils::FromString("PRODUCE"), PRODUCE);
    EXPECT_EQ(LiveTypeUtils::FromString("COOP"), COOP);
    EXPECT_EQ(LiveTypeUtils::ListWithoutNone(),
              (List<LIVE_TYPE>{PRODUCE, FREE, BATTLE, COOP, NORMAL, EVENT}));
    EXPECT_EQ(LiveTypeUtils::List().Count(), 7);
    // The list holds NONE and six types, and EVENT is the last with 6, so 7 is the first value
    // past the end.
    EXPECT_EQ(static_cast<int>(EVENT), 6);
    // Past the last type only the lower-case name says so.
    EXPECT_EQ(LiveTypeUtils::ToLower(LIVE_TYPE(7)), "_ERROR");
    EXPECT_EQ(LiveTypeUtils::ToUpper(LIVE_TYPE(7)), "");
    EXPECT_EQ(LiveTypeUtils::ToComment(LIVE_TYPE(7)), "");
}

struct StunTest : RulesTest {
    StunSystem stun;
};

TEST_F(StunTest, EndsWithTheOtherSidesAppealOrAfterSevenSeconds) {
    // My appeal raises the rival's value and lowers mine by the same amount. 9999 is one short of
    // a stun but well past 8000, where danger starts.
    stun.AddValue(VOCAL, 9999, true);
    EXPECT_EQ(stun.MyData().Values(), (PerParam<i32>{-9999, 0, 0}));
    EXPECT_TRUE(stun.RivalData().IsDanger());
    stun.AddValue(VOCAL, 500, true);
    EXPECT_TRUE(stun.IsCritical(true));
    EXPECT_FALSE(stun.IsCritical(false));
    // The stunned side's appeals move neither side.
    stun.AddValue(VOCAL, 5000, false);
    EXPECT_EQ(stun.RivalData().VocalValue(), 10000);
    EXPECT_EQ(stun.MyData().VocalValue(), -10000);
    // My next appeal uses up the stun. The rival's three values go back to 0, and the 5000 for
    // DANCE is not added on top.
    stun.AddValue(DANCE, 5000, true);
    EXPECT_EQ(stun.RivalData().Values(), PerParam<i32>{});

    // The time has to be set before the stun happens, because the stun is timed from it. 30 + 7 =
    // 37, so 36.9 is still inside and 37 itself already ends it.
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
    // VOCAL reaches 2000 + 8000 = 10000 and stuns, while DANCE and STYLE reach 8000 and are merely
    // in danger. Their events come from the same call and must not report false over VOCAL's true.
    stun.AddValue(NONE, 8000, true);
    EXPECT_TRUE(isRivalStunned);
    stun.Init();
    EXPECT_FALSE(isRivalStunned);
}

TEST_F(StunTest, InitReportsEachClearedValueAsNoStun) {
    stun.AddValue(STYLE, 10000, true);
    ASSERT_TRUE(stun.IsCritical(true));
    List<bool> rival;
    // The listener is added after the stun, so the list holds what Init reports and nothing else:
    // one false for each of the rival's params, including the two that were not stunned.
    stun.OnStunForRivalPlayer += [&](bool isStun) { rival.push_back(isStun); };
    stun.Init();
    EXPECT_EQ(rival, (List<bool>{false, false, false}));
}

TEST_F(StunTest, AnAppealOnNoParamPushesAllSixValues) {
    stun.AddValue(NONE, 3000, true);
    EXPECT_EQ(stun.MyData().Values(), (PerParam<i32>{-3000, -3000, -3000}));
    EXPECT_EQ(stun.RivalData().Values(), (PerParam<i32>{3000, 3000, 3000}));
    EXPECT_FALSE(stun.IsCritical(true));
}

TEST(StunValue, ClampsReportsItsChangesAndIsAnnouncedOnEveryInit) {
    using enum StunSystem::State;
    StunSystem::StunValue value;
    List<StunSystem::State> seen;
    value.OnChange = [&](StunSystem::State state) { seen.push_back(state); };
    // AddValue returns whether the value is now at the stun, not whether the state changed. Going
    // from 7999 to 8000 enters danger and still returns false.
    EXPECT_FALSE(value.AddValue(7999));
    EXPECT_FALSE(value.AddValue(1));
    EXPECT_TRUE(value.AddValue(20000));
    EXPECT_EQ(value.Value(), 10000);
    value.Init();
    value.Init();
    EXPECT_FALSE(value.AddValue(-20000));
    EXPECT_EQ(value.Value(), -10000);
    // The first 7999 and the final drop to -10000 stay within NORMAL and report nothing. Init
    // reports NORMAL on both calls, even when the state was NORMAL already.
    EXPECT_EQ(seen, (List<StunSystem::State>{DANGER, STUN, NORMAL, NORMAL}));

    StunSystem::StunData side;
    EXPECT_TRUE(side.AddValue(NONE, 10000));
    EXPECT_EQ(side.Values(), (PerParam<i32>{10000, 10000, 10000}));
    EXPECT_TRUE(side.AddValue(DANCE, -1)) << "the others are still at the top";
    EXPECT_FALSE(side.AddValue(NONE, -1));
    EXPECT_FALSE(side.IsStun()) << "the flag is that of the last addition";
    EXPECT_EQ(side.Values(), (PerParam<i32>{9999, 9998, 9999}));
    // NONE can be written to, which reaches all three params, but reading it gives a value of 0.
    EXPECT_EQ(side.GetValue(NONE).Value(), 0);
    side.Init();
    EXPECT_EQ(side.Values(), PerParam<i32>{});
}

TEST_F(StunTest, InitAnnouncesAllSixParamsAndARelayedAmountCannotOverflow) {
    List<bool> mine;
    int changes = 0;
    stun.OnStunForMyPlayer += [&](bool isStun) { mine.push_back(isStun); };
    stun.OnChanged += [&](PARAM_TYPE, StunSystem::State, StunSystem::State) { ++changes; };
    stun.Init();
    EXPECT_EQ(mine, (List<bool>{false, false, false}));
    EXPECT_EQ(changes, 6);

    // Negating INT32_MIN does not fit in 32 bits, so the amount must be limited before its sign is
    // turned for the other side. Both values end at the bounds, -10000 and 10000.
    stun.AddValue(STYLE, INT32_MIN, false);
    EXPECT_EQ(stun.MyData().StyleValue(), -10000);
    EXPECT_EQ(stun.RivalData().StyleValue(), 10000);
    EXPECT_TRUE(stun.IsCritical(true));
}

TEST(StunState, FollowsTheThresholds) {
    using enum StunSystem::State;
    const std::pair<i32, StunSystem::State> cases[] = {{-10000, NORMAL}, {0, NORMAL},    {7999, NORMAL},
                                                       {8000, DANGER},   {9999, DANGER}, {10000, STUN}};
    for (const auto& [value, state] : cases) EXPECT_EQ(StunSystem::CheckState(value), state) << value;
}

TEST(AppealHistory, ACounterIsTheOtherSidesNextParamWithinTwoSeconds) {
    AppealHistoryManager history;
    // NONE is paired with itself as its own counter, but with nothing in the history it still
    // counters nothing.
    EXPECT_FALSE(history.CanCounter(NONE, 0, true));
    history.SetHistory(VOCAL, {}, 10, true);
    EXPECT_TRUE(history.CanCounter(DANCE, 12, false));
    EXPECT_FALSE(history.CanCounter(DANCE, 12.1f, false));
    EXPECT_FALSE(history.CanCounter(STYLE, 11, false));
    EXPECT_FALSE(history.CanCounter(DANCE, 11, true));

    history.SetHistory(DANCE, {}, 11, false);
    history.SetHistory(STYLE, {}, 12, true);
    history.SetHistory(VOCAL, {}, 13, false);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 2);
    EXPECT_EQ(history.MyContinuousCounterCount.Value(), 1);
    EXPECT_EQ(history.MyCounterValidType().Value(), DANCE);
    // The window opened by the appeal at 13 closes after 15. My chance and my run end with it,
    // while the rival's run stays, since the last counter was the rival's own.
    history.DoUpdate(15.1f);
    EXPECT_EQ(history.MyCounterValidType().Value(), NONE);
    EXPECT_EQ(history.MyContinuousCounterCount.Value(), 0);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 2);
}

TEST(AppealHistory, TheOtherSideKeepsTheCounterOfTheLatestAppealAndTheRunEndsLate) {
    const std::pair<PARAM_TYPE, PARAM_TYPE> cycle[] = {
        {VOCAL, DANCE}, {DANCE, STYLE}, {STYLE, VOCAL}, {NONE, NONE}};
    for (const auto& [type, next] : cycle) EXPECT_EQ(AppealHistoryManager::GetCanCounterType(type), next);

    const CounterInfo counter(true, 101, 0, -3);
    // A counter carries half of each score as an integer, rounded towards zero: 101 gives 50 and
    // -3 gives -1. When the first argument is false, the halves are 0.
    EXPECT_EQ((PerParam<i32>{counter.Vocal(), counter.Dance(), counter.Style()}), (PerParam<i32>{50, 0, -1}));
    EXPECT_EQ(CounterInfo(false, 101, 0, -3).Vocal(), 0);

    AppealHistoryManager history;
    // A null result is skipped and leaves the history empty, so callers may pass on an appeal that
    // brought none.
    history.SetHistory(nullptr, 0, true);
    EXPECT_EQ(history.Data().TargetType, NONE);
    int rivalChanges = 0;
    history.OnChangedCounterValidTypeForRival += [&] { ++rivalChanges; };
    history.SetHistory(VOCAL, {10, 0, 0}, 10, true);
    history.SetHistory(DANCE, {0, 20, 0}, 10.5f, true);
    EXPECT_EQ(history.RivalCounterValidType().Value(), STYLE);
    // My second appeal replaced the first, so the rival has to answer DANCE with STYLE and gets
    // half of its 20, not of VOCAL's 10.
    EXPECT_EQ(history.GetHistoryData(STYLE, 11, false).Dance(), 10);
    EXPECT_EQ(rivalChanges, 2);

    // The history reads only the param hit and the scores.
    const AppealRequestData asked{{}, STYLE, {}, {}, {}, false, false, {1, 1, 1}, 1, {}};
    const AppealResultData answer{asked, STYLE, 0, 0, 0, 30, 0, 0};
    history.SetHistory(&answer, 12, false);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 1);
    history.SetHistory(VOCAL, {}, 13, true);
    history.DoUpdate(15.5f);
    EXPECT_EQ(history.RivalCounterValidType().Value(), NONE);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 0);
    // The window has run out, but the latest appeal itself stays readable.
    EXPECT_EQ(history.Data().UseTime, 13);
    history.Dispose();
    history.SetHistory(VOCAL, {}, 20, true);
    EXPECT_EQ(rivalChanges, 5);
}

TEST(AppealHistory, AnAnswerThatIsNoCounterEndsTheRunAtOnceAndAWindowRunOutResetsItTwice) {
    AppealHistoryManager history;
    history.SetHistory(VOCAL, {}, 10, true);
    history.SetHistory(DANCE, {}, 11, false);
    history.SetHistory(STYLE, {}, 12, true);
    history.SetHistory(VOCAL, {}, 13, false);
    ASSERT_EQ(history.RivalContinuousCounterCount.Value(), 2);
    history.SetHistory(VOCAL, {}, 20, true);
    // VOCAL has to be answered with DANCE. STYLE comes in time but is the wrong param, so the run
    // of 2 drops to 0 right here, without waiting for DoUpdate.
    history.SetHistory(STYLE, {}, 21, false);
    EXPECT_EQ(history.RivalContinuousCounterCount.Value(), 0) << "before the window ends";

    int resets = 0;
    // OnReset can fire more than once in a single update, so its handlers must bear being called
    // again.
    history.MyContinuousCounterCount.OnReset([&] { ++resets; });
    history.DoUpdate(23.5f);
    EXPECT_EQ(resets, 2) << "once for the time, once for no counter";
}

} // namespace
} // namespace kelm::test
