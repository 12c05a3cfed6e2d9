#include "rules_test.h"

#include "live_rules/auto_filters.h"
#include "live_rules/live_event_manager.h"
#include "master/live/appeal_timing.h"

namespace kelm::test {
namespace {

using enum PARAM_TYPE;
using enum DeckCardType;

/// Three cards a side, so the hand stays vocal, dance, style; an appeal's base is 650/1300/2600.
struct MatchTest : RulesTest {
    Ptr<LiveMatch> match = Match(Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}, New<FakeCard>()),
                                 Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}));
    LivePlayerData& mine = *match->Mine();
    LivePlayerData& rival = *match->Rival();
};

TEST_F(MatchTest, GaugesFillAndTheNormalAppealRestartsWithANewTarget) {
    Play(*match, 4);
    EXPECT_EQ(rival.ApData().Value(), 2);
    EXPECT_EQ(rival.GetPowerValue(VOCAL)->Value(), 4 * 30 + 5); // nothing to lose yet in the first frame
    EXPECT_FALSE(rival.SetTargetTypeIfNotEquals(VOCAL));
    EXPECT_TRUE(rival.SetTargetTypeIfNotEquals(DANCE));
    Play(*match, 6);
    EXPECT_EQ(rival.GetPowerValue(VOCAL)->Value(), 125 - 6 * 20);
    EXPECT_EQ(rival.DamageData()->GetTotal(), 0);
    Play(*match);
    EXPECT_EQ(rival.DamageData()->Values(), (Scores{0, 750, 0}));
    EXPECT_EQ(rival.SpData().Value(), 24);
}

TEST_F(MatchTest, ANewTargetHoldsTheNormalAppealUntilSomeoneRestartsIt) {
    int executed = 0;
    Also(rival.ExecuteNormalAppeal, [&] { ++executed; });
    rival.OnChangedForTargetType = nullptr; // no handler to restart the timer
    Play(*match);
    EXPECT_TRUE(rival.SetTargetTypeIfNotEqualsWithoutCallback(DANCE));
    Play(*match, 12);
    EXPECT_EQ(executed, 0) << "twice the interval of 6 s";
    rival.StarNormalAppealTimer();
    Play(*match, 6.25f);
    EXPECT_EQ(executed, 1);
}

TEST_F(MatchTest, ARequestPaysAtOnceAndScoresInTheNextFrame) {
    rival.AddApGaugeValue(4);
    EXPECT_FALSE(rival.RequestLiveAppeal(HAND_04));
    EXPECT_TRUE(rival.RequestLiveAppeal(HAND_01));
    EXPECT_FALSE(rival.RequestLiveAppeal(HAND_02));
    EXPECT_EQ(rival.Ap(), 1);

    Scores seenByScreen;
    Also(rival.UseAppealForUI, [&](const AppealResultData&) { seenByScreen = rival.ScoreData()->Values(); });
    Play(*match);
    EXPECT_EQ(seenByScreen, (Scores{16250, 0, 0}));
    EXPECT_EQ(rival.VoltageData()->Rates(), (VoltageRates{72, 50, 50}));
    EXPECT_EQ(mine.VoltageData()->Rates(), (VoltageRates{28, 50, 50}));
    EXPECT_EQ(match->Stun.MyData().VocalValue(), 1000);
}

// By the time the screen shows an appeal of the player's, the rules have applied it to her side: SP, score,
// and the stun that falls on the rival.
TEST_F(MatchTest, ThePlayersAppealIsAppliedBeforeTheScreenShowsIt) {
    mine.AddApGaugeValue(4);
    ASSERT_TRUE(mine.RequestLiveAppeal(HAND_01));
    const float spBefore = mine.SpData().Value();
    float spSeen = 0;
    Scores scoreSeen;
    i32 stunSeen = 0;
    Also(mine.UseAppealForUI, [&](const AppealResultData&) {
        spSeen = mine.SpData().Value();
        scoreSeen = mine.ScoreData()->Values();
        stunSeen = match->Stun.RivalData().VocalValue();
    });
    Play(*match);
    EXPECT_GT(spSeen, spBefore);
    EXPECT_EQ(scoreSeen, (Scores{19500, 0, 0}));
    EXPECT_EQ(stunSeen, 1000);
}

// A second request in the frame of a granted one is refused whatever it could pay, and takes nothing: the
// hand and both gauges stay as the first left them.
TEST_F(MatchTest, ASecondRequestInOneFrameLeavesTheHandAndTheGauges) {
    rival.AddApGaugeValue(9);
    ASSERT_TRUE(rival.RequestLiveAppeal(HAND_01));
    const List<Ptr<AppealCardData>> hand = rival.AppealDeck()->Hand();
    const int ap = rival.Ap();
    const int sp = rival.SpData().Value();
    EXPECT_FALSE(rival.RequestLiveAppeal(HAND_02));
    EXPECT_EQ(rival.AppealDeck()->Hand(), hand);
    EXPECT_EQ(rival.Ap(), ap);
    EXPECT_EQ(rival.SpData().Value(), sp);
}

// The appeal-time window counts for the one request made in it: the side clears the flag as it asks.
TEST_F(MatchTest, TheAppealTimeFlagGoesWithTheNextRequestOnly) {
    List<bool> inWindow;
    Also(rival.UseAppeal, [&](const AppealResultData& result) { inWindow.push_back(result.IsAppealTime()); });
    rival.AddApGaugeValue(9);
    rival.SetIsAppealTime(true);
    ASSERT_TRUE(rival.RequestLiveAppeal(HAND_01));
    Play(*match);
    ASSERT_TRUE(rival.RequestLiveAppeal(HAND_01));
    Play(*match);
    EXPECT_EQ(inWindow, (List<bool>{true, false}));
}

TEST_F(MatchTest, ACardFromAPlaceWithoutAMainCardIsPaidForAndOtherwiseDropped) {
    ASSERT_FALSE(rival.UnitInfo()->GetCard(POSITION_TYPE::LEFT_SIDE, false));
    const auto stray =
        New<AppealCardData>(Card(POSITION_TYPE::LEFT_SIDE, LiveCardType::MAIN), POSITION_TYPE::LEFT_SIDE,
                            AppealCardData::GetAppealMst(VOCAL_APPEAL), false, false, false);
    int heard = 0;
    Also(rival.UseAppeal, [&](const AppealResultData&) { ++heard; });
    Also(rival.UseAppealForUI, [&](const AppealResultData&) { ++heard; });
    rival.AddApGaugeValue(5);
    EXPECT_TRUE(rival.RequestAppeal(stray));
    EXPECT_EQ(rival.Ap(), 2) << "a vocal appeal costs 3";
    Play(*match);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(rival.LiveAppealCount(), 0);
    EXPECT_EQ(rival.DamageData()->GetTotal(), 0);
    EXPECT_TRUE(rival.RequestLiveAppeal(HAND_01)) << "the holder is empty again";
}

TEST_F(MatchTest, ApRefillsAtItsRateUpToNine) {
    LoadConstants({{"AP_ADD_VALUE_PER_SECOND", 30}});
    const Ptr<LiveMatch> live = Match(Unit({VOCAL_APPEAL}), Unit({VOCAL_APPEAL}));
    LivePlayerData& side = *live->Rival();
    Play(*live, 15);
    EXPECT_NEAR(side.ApData().Value(), 4.5f, 1e-4f);
    Play(*live, 15);
    EXPECT_NEAR(side.ApData().Value(), 9, 1e-4f);
    Play(*live, 1);
    EXPECT_EQ(side.ApData().Value(), 9);
}

// Every power decays, but the target's gets its decay back on top of its charge, and stops at 1000; the
// others stay at 0.
TEST_F(MatchTest, TheTargetsPowerChargesUpTo1000AndTheOthersStayEmpty) {
    LoadConstants({{"VOLTAGE_CHARGE_ADD_VALUE_PER_SECOND", 30}, {"VOLTAGE_CHARGE_SUB_VALUE_PER_SECOND", 20}});
    const Ptr<LiveMatch> live = Match(Unit({VOCAL_APPEAL}), Unit({VOCAL_APPEAL}));
    LivePlayerData& side = *live->Rival();
    Play(*live, 40);
    EXPECT_EQ(side.VocalPower().Value(), 1000);
    EXPECT_EQ(side.DancePower().Value(), 0);
    EXPECT_EQ(side.StylePower().Value(), 0);
}

TEST_F(MatchTest, AnAppealIsNeverRefusedForWantOfApAndCostsNothingWhenApIsIgnored) {
    rival.AddApGaugeValue(2);
    EXPECT_TRUE(rival.RequestLiveAppeal(HAND_01)) << "a vocal appeal costs 3";
    EXPECT_EQ(rival.Ap(), 0);

    mine.SetIsIgnoreApConsumption(true);
    mine.AddApGaugeValue(5);
    EXPECT_TRUE(mine.RequestLiveAppeal(HAND_01));
    EXPECT_EQ(mine.Ap(), 5);
}

TEST_F(MatchTest, SpIsFullOnlyAtItsTopAndASideIsOverKilledOnlyWithNoRateLeft) {
    rival.AddSpValue(999);
    EXPECT_FALSE(rival.IsSpMax());
    rival.AddSpValue(1);
    EXPECT_TRUE(rival.IsSpMax());

    rival.VoltageData()->SetVoltageRate(0, 0, 0);
    EXPECT_TRUE(rival.IsOverKill());
    rival.VoltageData()->SetVoltageRate(STYLE, 1);
    EXPECT_FALSE(rival.IsOverKill());
}

// The normal-appeal timer runs at the attack speed of the side's target: half again as fast, it runs out in
// 4 s of its 6.
TEST_F(MatchTest, TheNormalAppealTimerRunsAtTheTargetsAttackSpeed) {
    for (const bool isFaster : {false, true}) {
        const Ptr<LiveMatch> live = Match(Unit({VOCAL_APPEAL}), Unit({VOCAL_APPEAL}));
        LivePlayerData& side = *live->Rival();
        if (isFaster)
            side.ParamCalculator().LiveSkillEffectManager()->AddSkill(LiveSkillEffectData(
                {.Target = SKILL_TARGET::OUR,
                 .Range = SKILL_EFFECT_RANGE::PLAYER,
                 .Effect = SKILL_EFFECT::VOCAL_ATTACK_SPEED_UPDOWN,
                 .EffectVal = 15000},
                side.MainCardData(), New<const SkillInfo>(), [] { return true; },
                [](float) { return true; }));
        int executed = 0;
        Also(side.ExecuteNormalAppeal, [&] { ++executed; });
        Play(*live, 4.5f);
        EXPECT_EQ(executed, isFaster ? 1 : 0) << isFaster;
    }
}

// A skill that takes effect in a frame reaches the appeals of the next frame, but the gauges of its own.
TEST_F(MatchTest, ASkillTakingEffectCountsForTheNextFramesAppealsAndAtOnceForTheGauges) {
    bool holds = false;
    const ActivationCondition trigger = [&] { return holds; };
    for (const auto& [kind, range] :
         {std::pair(SKILL_EFFECT::APPEAL_POWER_UPDOWN, SKILL_EFFECT_RANGE::DECK_CARD),
          {SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN, SKILL_EFFECT_RANGE::PLAYER}})
        rival.ParamCalculator().LiveSkillEffectManager()->AddSkill(LiveSkillEffectData(
            {.Target = SKILL_TARGET::OUR, .Range = range, .Effect = kind, .EffectVal = 15000},
            rival.MainCardData(), New<const SkillInfo>(), trigger, [&](float) { return holds; }));
    List<i32> scores;
    Also(rival.UseAppealForUI,
         [&](const AppealResultData& result) { scores.push_back(result.VocalScore()); });
    rival.AddApGaugeValue(6);
    List<float> apGained;
    // The frame before, the frame in which the trigger turns true, and the one after.
    for (const bool turnsTrue : {false, true, true}) {
        holds = turnsTrue;
        if (turnsTrue) rival.RequestLiveAppeal(HAND_01);
        const float before = rival.ApData().Value();
        Play(*match);
        apGained.push_back(rival.ApData().Value() - before);
    }
    EXPECT_EQ(scores, (List<i32>{1625, 2437}));
    EXPECT_EQ(apGained, (List<float>{0.125f, 0.1875f, 0.1875f}));
}

TEST_F(MatchTest, ACounterTakesOverHalfAndItsEffectHitsTheRivalForItsTime) {
    mine.RequestLiveAppeal(HAND_02); // 2 × (7200 / 20 + 2400 / 2) on dance, with the supporter's share
    Play(*match);
    rival.RequestLiveAppeal(HAND_03);
    Play(*match);
    EXPECT_EQ(rival.DamageData()->Values(), (Scores{0, 1560, 7800}));
    EXPECT_EQ(rival.counterAppealCount(), 1);
    EXPECT_EQ(mine.ParamCalculator().GetUnitParamData().Vocal, 1800u);
    EXPECT_EQ(rival.ParamCalculator().GetUnitParamData().Vocal, 3000u);
    Play(*match, 5);
    EXPECT_EQ(mine.ParamCalculator().GetUnitParamData().Vocal, 3600u);
}

TEST_F(MatchTest, ASideGivenNoEffectManagerLeavesTheSharedOne) {
    mine.SetLiveAppealEffectMng(nullptr);
    rival.RequestLiveAppeal(HAND_03); // its effect lands in the manager that my side had
    Play(*match);
    EXPECT_EQ(mine.ParamCalculator().GetUnitParamData().Vocal, 3600u);
}

TEST_F(MatchTest, OnlyTheOwnSpAppealCostsSpAndItsStunMakesTheNextCritical) {
    int stuns = 0;
    List<bool> criticals;
    Also(rival.OnStun, [&] { ++stuns; });
    Also(mine.UseAppealForUI,
         [&](const AppealResultData& result) { criticals.push_back(result.IsCritical()); });
    mine.AddSpValue(5000);
    mine.RequestSupportAppeal();
    Play(*match);
    EXPECT_TRUE(mine.IsActiveSpAppeal());
    EXPECT_TRUE(rival.IsStun());
    mine.RequestSpAppeal();
    Play(*match);
    EXPECT_EQ(mine.SpData().Value(), 0);
    EXPECT_FALSE(rival.IsStun());
    EXPECT_EQ(stuns, 1);
    EXPECT_EQ(criticals, (List<bool>{false, true}));
    EXPECT_EQ(match->Result().m_spAppealCount, 2u);
}

// While SP is not consumed, an SP appeal leaves a full gauge full, and so does a subtraction.
TEST_F(MatchTest, AnSpAppealWhileSpIsIgnoredKeepsTheGaugeFull) {
    int appeals = 0;
    Also(mine.UseAppealForUI, [&](const AppealResultData&) { ++appeals; });
    mine.AddSpValue(5000);
    mine.SetIsIgnoreSpConsumption(true);
    mine.RequestSpAppeal();
    Play(*match);
    EXPECT_EQ(appeals, 1);
    EXPECT_EQ(mine.SpData().Value(), 1000);
    mine.SubSpValue(1000);
    EXPECT_EQ(mine.SpData().Value(), 1000);
    mine.SetIsIgnoreSpConsumption(false);
    mine.SubSpValue(1000);
    EXPECT_EQ(mine.SpData().Value(), 0);
}

TEST_F(MatchTest, TheSameTargetOrNoneIsRefusedAndAStrangeOneFromTheRoomNeverTakes) {
    List<PARAM_TYPE> asked;
    rival.OnSelectTarget = [&](PARAM_TYPE type) { asked.push_back(type); };
    Play(*match);
    const float remaining = rival.NormalAppealExecuteRemainingTime();
    for (const PARAM_TYPE type : {VOCAL, NONE}) {
        EXPECT_FALSE(rival.SetTargetTypeIfNotEquals(type)) << static_cast<int>(type);
        EXPECT_FALSE(rival.SetTargetTypeIfNotEqualsWithoutCallback(type)) << static_cast<int>(type);
    }
    EXPECT_TRUE(asked.empty());
    Play(*match);
    EXPECT_LT(rival.NormalAppealExecuteRemainingTime(), remaining) << "the normal appeal's timer runs on";

    // A target that a peer's client relays is no param of ours: the side keeps its own and plays on.
    match->ApplyRelayedTarget(false, static_cast<PARAM_TYPE>(9));
    EXPECT_EQ(rival.TargetType(), VOCAL);
    EXPECT_NO_THROW(Play(*match, 8));
}

TEST_F(MatchTest, APausedLivesPowersHoldStill) {
    Play(*match, 1);
    const float vocal = rival.VocalPower().Value();
    LiveTimeManager::Pause(true);
    for (int frame = 0; frame < 4; ++frame) {
        Frame::Step(0.25f, false);
        LiveTimeManager::AdvanceTheMusicTime();
        match->Update();
    }
    EXPECT_EQ(rival.VocalPower().Value(), vocal);
    LiveTimeManager::Pause(false);
    Play(*match, 0.5f);
    EXPECT_EQ(rival.VocalPower().Value(), vocal + 30 / 2);
}

TEST_F(MatchTest, BreaksMultiplyPointsButNotDamage) {
    mine.VoltageData()->SetVoltageRate(VOCAL, 100);
    mine.VoltageData()->SetVoltageRate(STYLE, 100);
    mine.AddScore(DANCE, {100, 100, 100});
    EXPECT_EQ(mine.ScoreData()->Values(), (Scores{1000, 3000, 1000}));
    EXPECT_EQ(mine.DamageData()->Values(), (Scores{100, 100, 100}));
    mine.AddScore(NONE, {100, 100, 100});
    EXPECT_EQ(mine.ScoreData()->Values(), (Scores{1000 + 3000, 3000 + 3000, 1000 + 3000}));
    EXPECT_EQ(mine.DamageData()->Values(), (Scores{200, 200, 200}));
}

TEST_F(MatchTest, EffectsGrantApAndHoldTheCharge) {
    Play(*match, 2);
    rival.SetTargetTypeIfNotEquals(DANCE);
    LiveAppealEffectTable::LoadFromCsv("1,AP_RECOVERY,3,OUR,PLAYER,PROMPT,0,,\n"
                                       "2,AP_RECOVERY_SPEED_UP,100,OUR,PLAYER,NONE,0,,\n"
                                       "3,NOT_DECREASE_FOR_CHARGE_VALUE,0,OUR,PLAYER,NONE,0,,\n");
    for (const auto& row : LiveAppealEffectTable::List())
        rival.AddAppealEffect({{nullptr, row, rival.MainCardData()}});
    Play(*match, 2);
    EXPECT_EQ(rival.ApData().Value(), 1 + 3 + 2);
    EXPECT_EQ(rival.GetPowerValue(VOCAL)->Value(), 65);
    EXPECT_EQ(rival.GetPowerValue(DANCE)->Value(), 2 * (30 + 20));
}

TEST_F(MatchTest, AContinueBuffMovesTheStartingVoltageOnceForBothSides) {
    const ProduceLiveContinueBuffData buffs(
        {New<QuestContinueBuffMst>(1u, CONTINUE_BUFF_TYPE::VOLTAGE_BAR_INITIAL_UP, 10u, 30u)});
    LiveMatch continued(
        {.Music = music, .Mine = {.Unit = Unit({1}), .ContinueBuffs = buffs}, .Rival = {.Unit = Unit({1})}});
    Play(continued);
    EXPECT_EQ(continued.Result().m_myVoltageData, (VoltageRates{60, 60, 60}));
    EXPECT_EQ(continued.Result().m_rivalVoltageData, (VoltageRates{40, 40, 40}));
}

// A free battle's scene makes the sides, and its screen the rules over them, at once or seated later: the
// live plays as one made whole.
TEST_F(MatchTest, RulesMadeOverSidesMadeFirstApplyEveryResultAndKeepTheStartingVoltage) {
    const ProduceLiveContinueBuffData buffs(
        {New<QuestContinueBuffMst>(1u, CONTINUE_BUFF_TYPE::VOLTAGE_BAR_INITIAL_UP, 10u, 30u)});
    const auto setup = [&] {
        return LiveSetup{.Music = music,
                         .Mine = {.Unit = Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}),
                                  .IsValidShuffleAppeal = false,
                                  .ContinueBuffs = buffs},
                         .Rival = {.Unit = Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}),
                                   .IsValidShuffleAppeal = false}};
    };
    const LiveMatch::Sides sides = LiveMatch::CreateSides(setup());
    EXPECT_EQ(sides.Mine->VoltageData()->Rates(), (VoltageRates{60, 60, 60}))
        << "forced as the sides are made";
    // A screen may hold the rules before its scene gives it the sides, and seat them once.
    const auto seated = New<LiveMatch>();
    EXPECT_FALSE(seated->IsSeated());
    EXPECT_THROW(seated->Seat(*music, sides.Mine, nullptr), std::invalid_argument);
    const LiveMatch::Sides later = LiveMatch::CreateSides(setup());
    seated->Seat(*music, later.Mine, later.Rival);
    EXPECT_THROW(seated->Seat(*music, later.Mine, later.Rival), std::logic_error) << "wired once";
    for (const Ptr<LiveMatch>& made :
         {New<LiveMatch>(setup()), New<LiveMatch>(*music, sides.Mine, sides.Rival), seated}) {
        LivePlayerData& side = *made->Rival();
        side.AddApGaugeValue(4);
        EXPECT_TRUE(side.RequestLiveAppeal(HAND_01));
        Play(*made);
        EXPECT_EQ(side.ScoreData()->Values(), (Scores{16250, 0, 0}));
        EXPECT_EQ(made->Result().m_rivalVoltageData, (VoltageRates{67, 40, 40}));
        EXPECT_EQ(made->Stun.MyData().VocalValue(), 1000) << "the rival's appeal stuns my side";
        EXPECT_EQ(made->Result().m_rivalScoreData->Values(), (Scores{16250, 0, 0}));
    }
}

TEST_F(MatchTest, ACallScoresTheUnitsParamsTimesItsTimingAsPointsOnly) {
    rival.AddCallScore(0.5f);
    EXPECT_EQ(rival.ScoreData()->Values(), (Scores{1500, 3000, 6000}));
    EXPECT_EQ(rival.DamageData()->Values(), (Scores{}));
    Play(*match);
    EXPECT_EQ(rival.VoltageData()->Rates(), (VoltageRates{50, 50, 50}));
}

TEST_F(MatchTest, ABreakIsGainedAndLostInTheSameFrameAndMultipliesOnlyTheGainersPoints) {
    mine.DamageData()->AddVoltageBuff(VOCAL, 50);
    Play(*match);
    EXPECT_EQ(mine.VoltageData()->Rates(), (VoltageRates{100, 50, 50}));
    ASSERT_EQ(mine.BreakedVoltageList().size(), 1u);
    EXPECT_EQ(mine.BreakedVoltageList()[0].BreakType, VOCAL);
    EXPECT_TRUE(mine.BreakedVoltageList()[0].IsGet);
    ASSERT_EQ(rival.BreakedVoltageList().size(), 1u);
    EXPECT_FALSE(rival.BreakedVoltageList()[0].IsGet);

    const i32 myBefore = mine.ScoreData()->Values().Vocal, rivalBefore = rival.ScoreData()->Values().Vocal;
    mine.AddScore(VOCAL, {100, 0, 0});
    rival.AddScore(VOCAL, {100, 0, 0});
    EXPECT_EQ(mine.ScoreData()->Values().Vocal - myBefore, 2000) << "100, twice, times the coefficient 10";
    EXPECT_EQ(rival.ScoreData()->Values().Vocal - rivalBefore, 1000);
}

TEST_F(MatchTest, TheNormalAppealBuffRaisesNormalAppealsAlone) {
    const ProduceLiveContinueBuffData buffs(
        {New<QuestContinueBuffMst>(1u, CONTINUE_BUFF_TYPE::NORMAL_APPEAL_POWER_UP, 50u, 50u)});
    LiveMatch continued(
        {.Music = music,
         .Mine = {.Unit = Unit({VOCAL_APPEAL}), .IsValidShuffleAppeal = false, .ContinueBuffs = buffs},
         .Rival = {.Unit = Unit({VOCAL_APPEAL})}});
    LivePlayerData& side = *continued.Mine();
    optional<AppealResultData> card;
    Also(side.UseAppeal, [&](const AppealResultData& result) { card = result; });
    optional<NormalAppealResultData> normal;
    Also(side.UseNormalAppeal, [&](const NormalAppealResultData& result) { normal = result; });
    side.AddApGaugeValue(3);
    ASSERT_TRUE(side.RequestLiveAppeal(HAND_01));
    Play(continued);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->RequestData().AppealPower(), (AppealPowerData::Info{1, 1, 1}));

    // Both sides aim at vocal with the same charge: the buffed one scores half again.
    for (LivePlayerData* each : {&side, continued.Rival().Get()}) each->RequestNormalAppeal();
    optional<NormalAppealResultData> plain;
    Also(continued.Rival()->UseNormalAppeal, [&](const NormalAppealResultData& result) { plain = result; });
    Play(continued);
    ASSERT_TRUE(normal && plain);
    EXPECT_EQ(plain->Score.Vocal, 125);
    EXPECT_EQ(normal->Score.Vocal, 187);
}

TEST_F(MatchTest, AnAllParamCardAsksTheCounterTestAboutNoParam) {
    LiveMatch live({.Music = music,
                    .Mine = {.Unit = Unit({ALL_APPEAL}), .IsValidShuffleAppeal = false},
                    .Rival = {.Unit = Unit({VOCAL_APPEAL}), .IsValidShuffleAppeal = false}});
    LivePlayerData& side = *live.Mine();
    List<PARAM_TYPE> asked;
    side.IsCounter = [&](PARAM_TYPE type) {
        asked.push_back(type);
        return live.History.GetHistoryData(type, LiveTimeManager::MusicTime(), true);
    };
    live.Rival()->AddApGaugeValue(3);
    ASSERT_TRUE(live.Rival()->RequestLiveAppeal(HAND_01));
    Play(live, 1);
    side.AddApGaugeValue(9);
    ASSERT_TRUE(side.RequestLiveAppeal(HAND_01));
    Play(live);
    EXPECT_EQ(asked, (List<PARAM_TYPE>{NONE}));
    EXPECT_EQ(side.counterAppealCount(), 0);
}

/// The hand costs 3, 5, 3 and 7 AP, for vocal, dance, style and all.
struct AutoPlayerTest : RulesTest {
    /// What my automatic side asks for in `seconds`, at the given rates; nothing is really played.
    string Wishes(const string& setting, float seconds, VoltageRates rates = {40, 30, 70}, i32 sp = 0) {
        return WishesOf("0," + setting + ",1,0,0\n", seconds, rates, sp);
    }
    /// The same with the whole AI setting table.
    string WishesOf(const string& table, float seconds, VoltageRates rates = {40, 30, 70}, i32 sp = 0) {
        AiSettingTable::LoadFromCsv(table);
        LoadConstants({{"APPEAL_SCORE_CORRECTION_VALUE", 0}, {"SP_ADD_VALUE_FOR_NORMAL_APPEAL", 0}});
        LiveTimeManager::ResetTime();
        const auto match = Match(Unit({1, 2, 3, 4}), Unit({1}));
        LivePlayerData& side = *match->Mine();
        for (const PARAM_TYPE type : PARAM_TYPES) side.VoltageData()->SetVoltageRate(type, rates[type]);
        side.AddApGaugeValue(9);
        side.AddSpValue(sp);
        side.SetEnableAutoPlay(true);

        string wishes;
        side.AutoUseAppeal = [&](DeckCardType slot) {
            wishes += std::to_string(static_cast<int>(slot) + 1);
            side.AutoSystem().RequestedAppeal(false);
        };
        side.AutoUseSpAppeal = [&] { wishes += '*'; };
        Also(side.OnChangedForTargetType, [&] { wishes += EnumName(side.TargetType())[0]; });
        Play(*match, seconds);
        return wishes;
    }
};

TEST_F(AutoPlayerTest, ChoosesCardsByItsTwoPriorities) {
    // The first card is chosen before the rates move.
    const std::pair<string, string> cases[] = {
        {"LOW_MOST_AP,RIGHT_MOST", "11111"}, {"LOW_MOST_AP,LEFT_MOST", "33333"},
        {"LOW_MOST_AP,STYLE", "33333"},      {"LOW_MOST_AP,DANCE", "11111"},
        {"HIGH_MOST_AP,VOCAL", "44444"},     {"RIGHT_TO_LEFT,RANDOM", "12341"},
        {"LEFT_TO_RIGHT,RANDOM", "43214"},   {"LOSE_VOLTEGE,LEFT_MOST", "42222"},
        {"WIN_VOLTEGE,LEFT_MOST", "13333"}};
    for (const auto& [priorities, expected] : cases)
        EXPECT_EQ(Wishes("PROMPT," + priorities + ",VOLTAGE_CHANGED,0,ORDER", 21), expected) << priorities;
}

TEST_F(AutoPlayerTest, TheFirstCardWaitsTheBaseTimeAndARandomShareWithinItsBounds) {
    // (base, least and most random wait, seconds played in frames of 0.25 s, wishes)
    const std::tuple<float, float, float, float, string> cases[] = {
        {2, 1, 1, 2.75f, ""}, {2, 1, 1, 3, "1"}, {0, 0.5f, 2, 0.25f, ""}, {0, 0.5f, 2, 2, "1"}};
    for (const auto& [base, least, most, seconds, expected] : cases)
        EXPECT_EQ(WishesOf(fmt::format("0,NOT_USE,LOW_MOST_AP,RIGHT_MOST,VOLTAGE_CHANGED,0,ORDER,{},{},{}\n",
                                       base, least, most),
                           seconds),
                  expected)
            << base << " + " << least << ".." << most << " after " << seconds;
}

TEST_F(AutoPlayerTest, UsesAFullSpGaugeWhenItsTriggerHoldsAndThenRestsLonger) {
    const std::pair<string, string> cases[] = {{"PROMPT", "******"},
                                               {"LOSE", "******"},
                                               {"WIN", "111111111111"},
                                               {"TEN_SEC_BEFORE_END", "1111111111*"},
                                               {"SKILL_ACTIVATION", "111111111111"},
                                               {"REVERSAL", "111111111111"},
                                               {"NOT_USE", "111111111111"},
                                               {"7", "111111111111"}}; // 7: a number that is no member
    for (const auto& [trigger, expected] : cases)
        EXPECT_EQ(Wishes(trigger + ",LOW_MOST_AP,RIGHT_MOST,VOLTAGE_CHANGED,0,ORDER", 60, {40, 30, 70}, 1000),
                  expected)
            << trigger;
}

TEST_F(AutoPlayerTest, PlaysByTheRowOfIdZeroOrElseTheFirstRowOrElseByDefaults) {
    const string rest = ",LOW_MOST_AP,RIGHT_MOST,VOLTAGE_CHANGED,0,ORDER,1,0,0\n";
    const std::pair<string, string> cases[] = {
        {"7,PROMPT" + rest + ",NOT_USE" + rest, "111111111111"}, // an empty id cell is id 0
        {"7,PROMPT" + rest + "8,NOT_USE" + rest, "******"},
        // No row at all: the SP gauge is used at once, with no first wait.
        {"", "******"},
    };
    for (const auto& [table, expected] : cases)
        EXPECT_EQ(WishesOf(table, 60, {40, 30, 70}, 1000), expected) << table;
}

TEST_F(AutoPlayerTest, TargetsUnbrokenParamsOnItsTimer) {
    const auto targets = [&](const string& priority, VoltageRates rates) {
        string wishes = Wishes("PROMPT,LOW_MOST_AP,RIGHT_MOST,TIMER,2," + priority, 8, rates);
        std::erase(wishes, '1');
        return wishes;
    };
    EXPECT_EQ(targets("LOW_MOST", {40, 30, 70}), "D");
    EXPECT_EQ(targets("HIGH_MOST", {40, 30, 70}), "S");
    EXPECT_EQ(targets("HIGH_MOST", {40, 45, 100}), "D");
    EXPECT_EQ(targets("ORDER", {40, 30, 70}), "DSV");
    EXPECT_EQ(targets("HIGH_MOST", {0, 100, 0}), "D");
}

TEST_F(AutoPlayerTest, KeepsItsChoiceWhenATapPutsADearerCardInItsSlot) {
    AiSettingTable::LoadFromCsv("0,PROMPT,LOW_MOST_AP,RIGHT_MOST,VOLTAGE_CHANGED,0,ORDER,0,0,0\n");
    const auto match = Match(Unit({1, 1, 1, 1, ALL_APPEAL}), Unit({1}));
    LivePlayerData& side = *match->Mine();
    side.RequestLiveAppeal(HAND_01); // by hand: the chosen slot's 3-AP card gives way to one of 7
    side.SetEnableAutoPlay(true);
    Play(*match, 5.75f);
    EXPECT_EQ(side.Ap(), 2);
    // AP refills by half a point a second. Three points pay for the choice; the card of 7 takes them all.
    Play(*match);
    EXPECT_EQ(side.ApData().Value(), 0);
    Play(*match);
    EXPECT_EQ(side.LiveAppealCount(), 2);
}

TEST_F(AutoPlayerTest, AForcedHalfKeepsPlayingWhenAutoPlayIsOffAndTheUiHearsAfterTheSide) {
    AiSettingTable::LoadFromCsv("0,PROMPT,LOW_MOST_AP,RIGHT_MOST,TIMER,1,ORDER,0,0,0\n");
    const auto match = Match(Unit({1, 2, 3, 4}), Unit({1}));
    LivePlayerData& side = *match->Mine();
    side.AddApGaugeValue(9);
    side.SetIsForceEnableAutoSelectTargetSystem(true);
    side.SetEnableAutoPlay(false);
    string heard;
    side.AutoSystem().SelectTargetSystem().DoSelectAbilityForUI([&](PARAM_TYPE) { heard += "ui "; });
    Also(side.OnChangedForTargetType, [&] { heard += "side "; });
    side.AutoUseAppeal = [&](DeckCardType) { heard += "card "; };
    Play(*match, 2.5f);
    // The target half alone, every second; the screen hears first, and the side only of a change.
    EXPECT_EQ(heard, "ui ui side ");

    side.AutoSystem().SelectTargetSystem().SetPause(true);
    heard.clear();
    Play(*match, 3);
    EXPECT_EQ(heard, "");
}

TEST(AutoFilterTest, RotationRethinksWithoutMovingAndSingleCandidatesSkipTheFilter) {
    AbilityRotationFilter forward(false);
    const List<PARAM_TYPE> all = ToList(PARAM_TYPES);
    EXPECT_EQ(forward.Think(all), List<PARAM_TYPE>{PARAM_TYPE::VOCAL});
    EXPECT_EQ(forward.Think(all), List<PARAM_TYPE>{PARAM_TYPE::DANCE});
    EXPECT_EQ(forward.Think(all, true), List<PARAM_TYPE>{PARAM_TYPE::DANCE});
    EXPECT_EQ(forward.Think(all), List<PARAM_TYPE>{PARAM_TYPE::STYLE});
    // The position is past a shorter list: nothing is kept, so everything stays.
    const List<PARAM_TYPE> two = {PARAM_TYPE::DANCE, PARAM_TYPE::VOCAL};
    EXPECT_EQ(forward.Think(two, true), two);
    EXPECT_EQ(forward.Think({PARAM_TYPE::DANCE}), List<PARAM_TYPE>{PARAM_TYPE::DANCE});
    EXPECT_EQ(forward.Think(all), List<PARAM_TYPE>{PARAM_TYPE::VOCAL}); // the single one did not move it

    const AutoModeAIData built(AI_SP_APPEAL_TRIGGER_TYPE::WIN, AI_APPEAL_FIRST_PRIORITY_TYPE::RANDOM,
                               AI_APPEAL_SECOND_PRIORITY_TYPE::DANCE, AI_TARGET_SELECT_TRIGGER_TYPE::TIMER, 4,
                               AI_TARGET_PRIORITY_TYPE::ORDER, 2, 0.5f, 1.5f);
    EXPECT_EQ(built.MinInitWaitTime(), 2.5f);
    EXPECT_EQ(built.MaxInitWaitTime(), 3.5f);
    EXPECT_EQ(built.TargetSelectTriggerParam(), 4);
}

TEST_F(AutoPlayerTest, TriggersWaitForTheirEventOrTheirTime) {
    using enum AI_TARGET_SELECT_TRIGGER_TYPE;
    const auto dice = New<RandomGenerator>(7);
    LiveTimeManager::SetMusicTime(0);
    const Ptr<ICondition> everyCheck = AiFilterCreater::GetCondition(TIMER, 0, dice);
    const Ptr<ICondition> drawn = AiFilterCreater::GetCondition(RANDOM_TIMER, 1, dice);
    const Ptr<ICondition> voltage = AiFilterCreater::GetCondition(VOLTAGE_CHANGED, 0, dice);
    const Ptr<ICondition> skill =
        AiFilterCreater::GetCondition(AI_SP_APPEAL_TRIGGER_TYPE::SKILL_ACTIVATION, {});
    EXPECT_TRUE(everyCheck->CheckCondition());
    LiveTimeManager::SetMusicTime(1);
    EXPECT_FALSE(drawn->CheckCondition()) << "its parameter is not its time";
    LiveTimeManager::SetMusicTime(12);
    EXPECT_TRUE(drawn->CheckCondition());

    EXPECT_FALSE(voltage->CheckCondition() || skill->CheckCondition()) << "no events without a registry";
    const auto events = New<LiveEventManager>();
    LiveEventManager::SetInstance(events);
    LiveEventManager::OnFlag(LiveEventType::SKILL_ACTIVETION);
    EXPECT_TRUE(skill->CheckCondition());
    EXPECT_FALSE(voltage->CheckCondition());
    LiveEventManager::OnFlag(LiveEventType::VOLTAGE_CHANGED);
    EXPECT_TRUE(voltage->CheckCondition());
    LiveEventManager::SetInstance(nullptr);
}

TEST_F(MatchTest, ARequestCarriesItsTargetAndADisposedSideTellsNobody) {
    rival.AddApGaugeValue(4);
    rival.SetTargetTypeIfNotEqualsWithoutCallback(STYLE);
    optional<AppealResultData> seen;
    Also(rival.UseAppealForUI, [&](const AppealResultData& result) { seen = result; });
    EXPECT_TRUE(rival.RequestLiveAppeal(HAND_01));
    Play(*match);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->RequestData().TargetType(), STYLE);
    EXPECT_EQ(seen->RequestData().AppealPower(), (AppealPowerData::Info{1, 1, 1}));
    EXPECT_EQ(seen->TotalScore(), seen->VocalScore() + seen->DanceScore() + seen->StyleScore());
    EXPECT_EQ(rival.StylePower().Value(), rival.GetPowerValue(STYLE)->Value());

    int executed = 0, effectLists = 0;
    Also(rival.ExecuteNormalAppeal, [&] { ++executed; });
    Also(rival.OnUpdateLiveAppealEffectList, [&](const auto&) { ++effectLists; });
    rival.AddAppealEffect(Ptr<AppealCardData>());
    rival.Dispose();
    const int listsAtDispose = effectLists;
    seen.reset();
    rival.AddApGaugeValue(4);
    EXPECT_TRUE(rival.RequestLiveAppeal(HAND_02));
    Play(*match, 8);
    rival.AddAppealEffect(Ptr<AppealCardData>());
    EXPECT_FALSE(seen);
    EXPECT_EQ(executed, 0) << "past the normal appeal's interval";
    EXPECT_EQ(effectLists, listsAtDispose);
}

TEST_F(MatchTest, TheAppealCountersCountTheirOwnKindAndStopAt99) {
    for (int i = 0; i < 120; ++i) mine.IncrementLiveAppealCount(false);
    mine.IncrementLiveAppealCount(true);
    mine.IncrementCounterAppealCount(false);
    mine.IncrementCounterAppealCount(true);
    EXPECT_EQ(mine.LiveAppealCount(), 99);
    EXPECT_EQ(mine.SpAppealCount(), 1);
    EXPECT_EQ(mine.counterAppealCount(), 1) << "a counter that failed is not counted";

    rival.SetTargetTypeIfNotEqualsWithoutCallback(DANCE);
    for (int frame = 0; frame < 2; ++frame) {
        Frame::Step(2, false);
        rival.UpdatePowerValue(30, 20);
    }
    EXPECT_EQ(rival.DancePower().Value(), 160)
        << "30 a second net, and the 40 that it had not to lose at first";
    EXPECT_EQ(rival.VocalPower().Value(), 0) << "a power does not fall below 0";
    EXPECT_EQ(rival.SelectableTarget().Value(), DANCE);
    EXPECT_EQ(rival.GetPowerValue(NONE), nullptr);
}

// What a live hands to its result: both sides' scores and rates, and the player's own breaks and counts,
// never the rival's.
TEST_F(MatchTest, TheResultCountsThePlayersOwnBreaksAndAppeals) {
    for (LivePlayerData* side : {&mine, &rival}) {
        const int count = side == &mine ? 3 : 7;
        for (int i = 0; i < count; ++i) side->IncrementLiveAppealCount(false);
        for (int i = 0; i < count - 2; ++i) side->IncrementLiveAppealCount(true);
        for (int i = 0; i < count - 1; ++i) side->IncrementCounterAppealCount(true);
    }
    mine.VoltageData()->SetVoltageRate(VOCAL, 100);
    rival.VoltageData()->SetVoltageRate(DANCE, 100);
    rival.VoltageData()->SetVoltageRate(STYLE, 100);
    const LiveResultData result = match->Result();
    EXPECT_EQ(result.m_gaugeBreak, 1);
    EXPECT_EQ(result.m_appealCount, 3);
    EXPECT_EQ(result.m_spAppealCount, 1);
    EXPECT_EQ(result.m_counterCount, 2);
    EXPECT_EQ(result.m_myScoreData, mine.ScoreData());
    EXPECT_EQ(result.m_rivalScoreData, rival.ScoreData());
    EXPECT_EQ(result.m_myVoltageData, (VoltageRates{100, 50, 50}));
    EXPECT_EQ(result.m_rivalVoltageData, (VoltageRates{50, 100, 100}));
}

/// Two clients of one battle, each playing its own side; the host is the first. Moves go through `Relay`.
struct RelayedMatchTest : RulesTest {
    /// A computer rival (`isComRival`) is her own client's too, as in a battle played alone.
    Ptr<LiveMatch> Client(bool isHost, bool isComRival = false) const {
        const auto side = [](bool isCom) {
            return LiveSideSetup{.Unit = Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}),
                                 .IsCom = isCom,
                                 .IsValidShuffleAppeal = false};
        };
        return New<LiveMatch>(LiveSetup{.Music = music,
                                        .IsHost = isHost,
                                        .IsRelayed = true,
                                        .Mine = side(false),
                                        .Rival = side(isComRival)});
    }

    /// What the first client's side plays, as the room hands it to both.
    void Relay(POSITION_TYPE position, const LiveAppealDataP& move) {
        EXPECT_TRUE(host->ApplyRelayed(true, position, move));
        EXPECT_TRUE(guest->ApplyRelayed(false, position, move));
    }

    /// The host plays her first card: what her rules made of it, which nothing has applied yet.
    AppealResultData PlayHostsFirstCard() {
        optional<AppealResultData> made;
        const Action<AppealResultData> rules = host->Mine()->UseAppeal;
        Also(host->Mine()->UseAppeal, [&made](const AppealResultData& result) { made = result; });
        host->Mine()->AddApGaugeValue(4);
        EXPECT_TRUE(host->Mine()->RequestLiveAppeal(HAND_01));
        Play(*host);
        host->Mine()->UseAppeal = rules;
        if (!made) ADD_FAILURE() << "the card was not played";
        return made.value();
    }

    Ptr<LiveMatch> host = Client(true), guest = Client(false);
};

TEST_F(RelayedMatchTest, BothClientsApplyTheRelayedMovesAlikeAndTheRivalStunsByHerAppealsRow) {
    const AppealResultData made = PlayHostsFirstCard();
    EXPECT_EQ(host->Mine()->ScoreData()->Values(), Scores())
        << "nothing is applied before the room relays it";

    LiveAppealDataP move = made.ToPayload();
    move.stun = 777; // the sender's correction; the vocal appeal's row has 1000
    Relay(made.PositionType(), move);
    host->ApplyRelayedTarget(true, DANCE);
    guest->ApplyRelayedTarget(false, DANCE);
    Relay(made.PositionType(),
          NormalAppealResultData{DANCE, 2, 0, 300, 0}.ToPayload()); // scores count tenfold
    Play(*host);
    Play(*guest);

    EXPECT_EQ(host->Mine()->ScoreData()->Values(), (Scores{16250, 3000, 0}));
    EXPECT_EQ(guest->Rival()->ScoreData()->Values(), host->Mine()->ScoreData()->Values());
    EXPECT_EQ(host->Stun.MyData().VocalValue(), -777)
        << "the mover pushes the bar away from herself, by what her move carries";
    EXPECT_EQ(guest->Stun.RivalData().VocalValue(), -1000) << "the rival's copy, by her appeal's row";
    EXPECT_EQ(guest->Rival()->TargetType(), DANCE);
    EXPECT_EQ(guest->Rival()->VoltageData()->Rates(), host->Mine()->VoltageData()->Rates());
    EXPECT_EQ(guest->Mine()->VoltageData()->Rates(), host->Rival()->VoltageData()->Rates());

    LiveAppealDataP unknown = move;
    unknown.live_appeal_id = 99;
    EXPECT_FALSE(guest->ApplyRelayed(false, made.PositionType(), unknown));
    EXPECT_FALSE(guest->ApplyRelayed(false, POSITION_TYPE::RIGHT_SIDE, move)) << "no such card there";
}

/// Only the player's own rules ask for counters and criticals and take the appeal windows' bonus; the stun
/// falls on both sides. The rival's moves come with the numbers of her own client, a computer rival's too.
TEST_F(RelayedMatchTest, TheLiveWideRulesAnswerThePlayerAloneAndStunBothSides) {
    const Ptr<LiveMatch> alone = Client(true, true);
    for (const Ptr<LiveMatch>& live : {host, alone}) {
        live->Stun.OnStunForMyPlayer(true);
        live->Stun.OnStunForRivalPlayer(true);
        live->AppealTime.OnChanged(true);
    }
    EXPECT_TRUE(PlayHostsFirstCard().IsAppealTime());

    const struct {
        const char* who;
        Ptr<LivePlayerData> player;
        bool asks;
    } cases[] = {{"the player", host->Mine(), true},
                 {"the rival", host->Rival(), false},
                 {"a computer rival", alone->Rival(), false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        EXPECT_TRUE(each.player->IsStun());
        EXPECT_EQ(bool(each.player->IsCounter), each.asks);
        EXPECT_EQ(bool(each.player->IsCritical), each.asks);
    }
    bool isRequested = false;
    Also(alone->Rival()->UseNormalAppeal, [&](const NormalAppealResultData&) { isRequested = true; });
    alone->Rival()->ExecuteNormalAppeal();
    EXPECT_FALSE(isRequested) << "her timer only keeps its beat: her client makes her normal appeals";
    alone->Dispose();
}

// The card that stands at the move's position plays it, whatever this client's copy of that side's deck
// holds: a move that shows its points also counts them.
TEST_F(RelayedMatchTest, AMoveCountsForTheCardAtItsPositionWhateverItsDeckHolds) {
    LiveAppealDataP move = NormalAppealResultData{VOCAL, 3, 0, 500, 0}.ToPayload();
    move.live_appeal_id = DANCE_APPEAL; // the centre's own card plays the vocal appeal
    EXPECT_TRUE(guest->ApplyRelayed(false, POSITION_TYPE::CENTER, move));
    EXPECT_EQ(guest->Rival()->ScoreData()->Values(), (Scores{0, 5000, 0}));
    EXPECT_EQ(guest->Rival()->SpData().Value(), 3);
}

// A relayed normal appeal counts as one, on the side's target, whatever appeal id it carries: its points and
// SP, and no stun of a card. A relayed card appeal without an appeal id is left out.
TEST_F(RelayedMatchTest, EachRelayedKindOfAppealCountsAsItselfWhateverAppealIdItCarries) {
    const LiveAppealDataP normal = NormalAppealResultData{VOCAL, 3, 300, 0, 0}.ToPayload();
    guest->ApplyRelayed(true, POSITION_TYPE::CENTER, normal);
    LiveAppealDataP tagged = normal;
    tagged.live_appeal_id = DANCE_APPEAL;
    host->ApplyRelayedNormalAppeal(false, tagged);

    EXPECT_EQ(host->Rival()->ScoreData()->Values(), guest->Mine()->ScoreData()->Values());
    EXPECT_EQ(host->Rival()->SpData().Value(), 3);
    EXPECT_EQ(host->Stun.RivalData().Values(), (PerParam<i32>{})) << "the dance appeal's row stuns";

    const Scores before = host->Rival()->ScoreData()->Values();
    EXPECT_FALSE(host->ApplyRelayedAppeal(false, POSITION_TYPE::CENTER, normal));
    EXPECT_EQ(host->Rival()->ScoreData()->Values(), before);
    EXPECT_EQ(host->Rival()->SpData().Value(), 3);
}

// Each flag is a byte on the wire, and only 1 is yes. The player's move after one of the rival's is a counter
// only when the room says so.
TEST_F(RelayedMatchTest, OnlyTheFlagValueOneCountsAsACounterOrAnAppealWindow) {
    const struct {
        u8 flag;
        int counters;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {255, 0}};
    for (const auto& [flag, counters] : cases) {
        const Ptr<LiveMatch> client = Client(true);
        LiveAppealDataP move = NormalAppealResultData{VOCAL, 0, 10, 0, 0}.ToPayload();
        move.live_appeal_id = VOCAL_APPEAL;
        ASSERT_TRUE(client->ApplyRelayed(false, POSITION_TYPE::CENTER, move));
        move.counter_flag = move.is_appeal_timing = flag;
        ASSERT_TRUE(client->ApplyRelayed(true, POSITION_TYPE::CENTER, move));
        EXPECT_EQ(client->History.MyContinuousCounterCount.Value(), counters) << int(flag);
        EXPECT_EQ(IsAppealTimeOf(move), counters == 1) << int(flag);
    }
}

// A battle's scene makes the sides, and its screen the rules over them: moves still count only as the room
// relays them, and the bars follow each relayed score at once.
TEST_F(RelayedMatchTest, RulesMadeOverSidesMadeFirstApplyOnlyWhatTheRoomRelays) {
    const auto side = [] {
        return LiveSideSetup{.Unit = Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}),
                             .IsValidShuffleAppeal = false};
    };
    const LiveMatch::Sides sides =
        LiveMatch::CreateSides(LiveSetup{.Music = music, .Mine = side(), .Rival = side()});
    host = New<LiveMatch>(*music, sides.Mine, sides.Rival, 1u, true);
    EXPECT_TRUE(host->IsRelayed());
    const AppealResultData made = PlayHostsFirstCard();
    EXPECT_EQ(host->Mine()->ScoreData()->Values(), Scores()) << "nothing is applied where it is made";
    const VoltageRates before = host->Mine()->VoltageData()->Rates();
    ASSERT_TRUE(host->ApplyRelayed(true, made.PositionType(), made.ToPayload()));
    EXPECT_NE(host->Mine()->ScoreData()->Values(), Scores());
    EXPECT_NE(host->Mine()->VoltageData()->Rates(), before);
}

// The room relays the host's 20000 and then the guest's 9000 to both. The host hears both within one frame,
// the guest each in a frame of its own: both bars, and the breaks, still come out alike.
TEST_F(RelayedMatchTest, TheVoltageFollowsEachRelayedMoveWhateverFramesTheMovesFallIn) {
    int updates = 0;
    host->Mine()->VoltageData()->OnUpdate += [&updates] { ++updates; };
    const VoltageRates before = host->Mine()->VoltageData()->Rates();
    host->ApplyRelayed(true, POSITION_TYPE::CENTER,
                       NormalAppealResultData{VOCAL, 0, 20000, 0, 0}.ToPayload());
    EXPECT_GT(updates, 0) << "the bar moves with the score, before the frame";
    EXPECT_NE(host->Mine()->VoltageData()->Rates(), before);
    host->ApplyRelayed(false, POSITION_TYPE::CENTER,
                       NormalAppealResultData{VOCAL, 0, 9000, 0, 0}.ToPayload());
    Play(*host);

    guest->ApplyRelayed(false, POSITION_TYPE::CENTER,
                        NormalAppealResultData{VOCAL, 0, 20000, 0, 0}.ToPayload());
    Play(*guest);
    guest->ApplyRelayed(true, POSITION_TYPE::CENTER,
                        NormalAppealResultData{VOCAL, 0, 9000, 0, 0}.ToPayload());
    Play(*guest);
    EXPECT_EQ(host->Mine()->VoltageData()->Rates(), guest->Rival()->VoltageData()->Rates());
    EXPECT_EQ(host->Rival()->VoltageData()->Rates(), guest->Mine()->VoltageData()->Rates());
    EXPECT_EQ(host->Mine()->VoltageData()->BreakedVoltageCount(),
              guest->Rival()->VoltageData()->BreakedVoltageCount());
    EXPECT_EQ(host->Rival()->VoltageData()->BreakedVoltageCount(),
              guest->Mine()->VoltageData()->BreakedVoltageCount());
}

// The gauge of the sample lives shows the middle 40 % of the bar, so a shown share often ends in a half:
// dance at 56.5 % for the host and style at 14.5 %. Both players' result panels give way on the larger side.
TEST_F(RelayedMatchTest, BothResultScreensShowAHalfShareAlike) {
    LoadConstants({{"ENABLE_VOLTAGE_GAUGE_RANGE", 40}});
    host = Client(true);
    guest = Client(false);
    Relay(POSITION_TYPE::CENTER, NormalAppealResultData{DANCE, 0, 0, 220, 0}.ToPayload());
    const LiveAppealDataP guestMove = NormalAppealResultData{STYLE, 0, 0, 0, 3165}.ToPayload();
    host->ApplyRelayed(false, POSITION_TYPE::CENTER, guestMove);
    Play(*host);
    guest->ApplyRelayed(true, POSITION_TYPE::CENTER, guestMove);
    Play(*guest);
    ASSERT_EQ(host->Mine()->VoltageData()->DanceData().GetRateData().MyRate(), 526) << "56.5 % of the gauge";
    ASSERT_EQ(host->Mine()->VoltageData()->StyleData().GetRateData().MyRate(), 358) << "14.5 % of the gauge";

    const LiveResultData hostResult = host->Result(), guestResult = guest->Result();
    EXPECT_EQ(hostResult.m_myVoltageData, (VoltageRates{50, 56, 15}));
    EXPECT_EQ(hostResult.m_rivalVoltageData, (VoltageRates{50, 44, 85}));
    EXPECT_EQ(guestResult.m_myVoltageData, hostResult.m_rivalVoltageData);
    EXPECT_EQ(guestResult.m_rivalVoltageData, hostResult.m_myVoltageData);
}

TEST_F(RelayedMatchTest, AnSpAppealEmptiesTheGaugeOnBothClients) {
    Relay(POSITION_TYPE::CENTER, NormalAppealResultData{VOCAL, 1000, 0, 0, 0}.ToPayload());
    ASSERT_TRUE(guest->Rival()->IsSpMax());
    optional<AppealResultData> made;
    Also(host->Mine()->UseAppeal, [&](const AppealResultData& result) { made = result; });
    ASSERT_TRUE(host->Mine()->RequestSpAppeal());
    Play(*host);
    ASSERT_TRUE(made && made->IsSpAppeal());

    LiveAppealDataP move = made->ToPayload();
    move.sp = 30;
    Relay(made->PositionType(), move);
    EXPECT_EQ(host->Mine()->SpData().Value(), 30);
    EXPECT_EQ(guest->Rival()->SpData().Value(), 30) << "the rival's copy pays for her SP appeal too";
    EXPECT_FALSE(guest->Rival()->IsSpMax());
}

// A pick reaches the room first. Until the room relays it, both copies of the player keep the old target, on
// which a relayed appeal is scored, stunned and recorded.
TEST_F(RelayedMatchTest, APickedTargetChangesOnlyAsTheRoomRelaysIt) {
    int told = 0;
    ASSERT_TRUE(host->Mine()->SetTargetTypeIfNotEquals(DANCE));
    Relay(POSITION_TYPE::CENTER, NormalAppealResultData{VOCAL, 0, 300, 0, 0}.ToPayload());
    EXPECT_EQ(host->Mine()->TargetType(), VOCAL) << "a pick changes nothing before the room relays it";
    EXPECT_EQ(guest->Rival()->TargetType(), VOCAL);

    host->Mine()->OnSelectTarget = [&](PARAM_TYPE) { ++told; };
    host->ApplyRelayedTarget(true, DANCE);
    guest->ApplyRelayedTarget(false, DANCE);
    EXPECT_EQ(told, 0) << "a relayed target is not sent again";
    EXPECT_EQ(host->Mine()->TargetType(), DANCE);
    EXPECT_EQ(guest->Rival()->TargetType(), DANCE);
}

// Through a room only the player's own timer makes normal appeals, which she sends: one of the rival's timer
// here would count points that are never relayed. Each result is raised for the screen as it is made, and the
// screen, which sees `IsRelayed`, shows the relayed move instead; a relayed normal appeal raises nothing more
// and starts the timer again.
TEST_F(RelayedMatchTest, OnlyThePlayersTimerMakesNormalAppealsAndARelayedOneStartsItAgain) {
    for (const bool isMine : {true, false}) {
        const Ptr<LiveMatch> client = Client(false);
        EXPECT_TRUE(client->IsRelayed());
        LivePlayerData& side = *client->Side(isMine);
        string trace;
        Also(side.UseNormalAppeal, [&](const NormalAppealResultData&) { trace += "n"; });
        Also(side.UseNormalAppealForUI, [&](const NormalAppealResultData&) { trace += "N"; });
        Also(side.UseAppealForUI, [&](const AppealResultData&) { trace += "A"; });
        side.AddApGaugeValue(4);
        ASSERT_TRUE(side.RequestLiveAppeal(HAND_01));
        Play(*client, 13); // two runs of the timer
        EXPECT_EQ(trace, isMine ? "AnN" : "A")
            << "only mine makes one, and waits for the room to start the timer";

        const i32 before = side.ScoreData()->GetTotal();
        EXPECT_TRUE(client->ApplyRelayed(isMine, POSITION_TYPE::CENTER,
                                         NormalAppealResultData{VOCAL, 0, 12, 0, 0}.ToPayload()));
        EXPECT_EQ(trace, isMine ? "AnN" : "A") << isMine;
        EXPECT_GT(side.ScoreData()->GetTotal(), before) << "the relayed points count, " << isMine;
        EXPECT_EQ(side.NormalAppealExecuteRemainingTime(), 6) << "the timer starts again, " << isMine;
    }
}

} // namespace
} // namespace kelm::test
