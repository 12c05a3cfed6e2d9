/*
 * Checks the arithmetic that turns a unit's params, a request's figures and the running effects
 * into scores, stun, gauge gains and speeds, against exact expected numbers. The fixture holds a
 * one-card unit and a calculator; its helpers build a request, hand the request's own fields back
 * to the calculator and return the result. Effects stay in the calculator's managers, so tests
 * that loop over effects replace the calculator between cases. Tables and the music time are set
 * through static calls and must be in place before the values that depend on them are read. The
 * closing tests cover buffs, payloads, powers and the holder.
 */
#include "rules_test.h"

#include "base/numeric.h"
#include "core/json.h"
#include "core/sequence.h"
#include "live_rules/holder.h"
#include "master/charas/chara.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::test {
namespace {

using enum PARAM_TYPE;

/// A request's own figures by name; the side's first ones where not named.
struct Ask {
    PARAM_TYPE TargetType{};
    // The default holds no successful counter, so cases that leave it out earn no counter bonus.
    CounterInfo CounterData{};
    bool IsAppealTime = false;
    bool IsCritical = false;
    // Factors of 1 leave the score as it is, so a case that names no power tests its other figures
    // alone.
    AppealPowerData::Info AppealPower{1, 1, 1};
    float SpIncreaseValue = 1;
    List<PARAM_TYPE> BreakedVoltage{};
};

/// One card of 1000/2000/4000, so an appeal's base is 550/1100/2200 and a normal appeal scores 125/250/500.
struct CalculatorTest : RulesTest {
    // Members are initialised in the order they are declared, so the unit must stay ahead of the
    // card and the calculator, which are built from it.
    Ptr<UnitInfo> unit = Unit({VOCAL_APPEAL});
    Ptr<LiveCardData> card = unit->GetMainCard();
    LiveParamCalculator calculator{unit};
    // The fixed seed makes the draws repeat from run to run.
    RandomGenerator dice{1};

    /// With the unit's values for both the unit and the card's position.
    AppealRequestData Request(Ptr<AppealCardData> played, const Ask& ask = {}) const {
        // The unit has a single card, so the same params can stand for both arguments. The values
        // are read from the unit at this moment, not from the calculator, so they carry none of
        // its buffs.
        return {std::move(played), ask.TargetType, unit->Params(),  unit->Params(),      ask.CounterData,
                ask.IsAppealTime,  ask.IsCritical, ask.AppealPower, ask.SpIncreaseValue, ask.BreakedVoltage};
    }

    AppealResultData Appeal(u32 id, PARAM_TYPE target, const Ask& ask = {}, Ptr<LiveCardData> owner = {}) {
        // Without an owner the fixture's main card plays the appeal. Position, under and support
        // flags all come from the chosen card, so they cannot disagree with it.
        const Ptr<LiveCardData>& by = owner ? owner : card;
        // Ends in `value()`, which throws when the calculator gives no result. A test that expects
        // no result has to go through `Calc` instead.
        return Calc(calculator,
                    Request(New<AppealCardData>(by, by->PositionType(),
                                                LiveAppealTable::FindAtLiveAppealId(id), by->IsUnder(),
                                                id == SP_APPEAL, by->IsSupport()),
                            ask),
                    target, dice)
            .value();
    }

    /// As the side asks: with the request's own figures, by the main card at its position.
    optional<AppealResultData> Calc(const LiveParamCalculator& from, const AppealRequestData& request,
                                    PARAM_TYPE target, RandomGenerator& drawn) const {
        // The main card is looked up in the unit by the request's position, not taken from the
        // played card. A position where the unit has no card therefore reaches the calculator
        // without a main card.
        return from.CalcAppealParam(
            request.UnitParamData(), request.CardParamData(), unit->GetMainCard(request.PositionType()),
            request, target, request.CounterData(), request.IsAppealTime(), request.IsCritical(),
            request.AppealPower(), request.SpIncreaseValue(), request.BreakedVoltage(), drawn);
    }

    // Takes the calculator and the params as arguments, so that a test can use a calculator other
    // than the fixture's, or empty params.
    static NormalAppealResultData Normal(const LiveParamCalculator& from, const ParamData& unitParams,
                                         PARAM_TYPE target, u32 charge = 0) {
        return from.CalcNormalAppealParam(unitParams, target, charge, {1, 1, 1}, 1);
    }

    // Reads the params from the calculator rather than the unit, so effects that change the unit's
    // params count here too. The total equals the target's score, as a normal appeal scores on
    // that param alone.
    i32 Normal(PARAM_TYPE target, u32 charge = 0) {
        return Normal(calculator, calculator.GetUnitParamData(), target, charge).Score.Total();
    }
};

TEST_F(CalculatorTest, AnAppealScoresOnItsParamWithTheBonusesItEarned) {
    // Both carry the same extra values and differ only in success. On success half of each is
    // added, fraction dropped: 101 gives 50 and 7 gives 3. A missed counter adds nothing, and
    // neither does an entry of 0.
    const CounterInfo counter{true, {101, 0, 7}}, missedCounter{false, {101, 0, 7}};
    // A single-param appeal starts from twice its base: 1100 for vocal, 2200 for dance. The
    // bonuses are summed before multiplying: 0.25 when the appeal's param is the target, 0.5 for a
    // counter, 0.75 for appeal time and 1 for a critical. With all four, dance scores 2200 * (1 +
    // 2.5) = 7700, where multiplying them one by one would give far more.
    const struct {
        u32 appeal;
        PARAM_TYPE target;
        Ask request;
        Scores expected;
    } cases[] = {
        {VOCAL_APPEAL, DANCE, {}, {1100, 0, 0}},
        {VOCAL_APPEAL, VOCAL, {}, {1375, 0, 0}},
        {ALL_APPEAL, VOCAL, {}, {550, 1100, 2200}},
        {SELECT_APPEAL, DANCE, {}, {0, 1100, 0}},
        {VOCAL_APPEAL, DANCE, {.IsAppealTime = true}, {1925, 0, 0}},
        {VOCAL_APPEAL, DANCE, {.IsCritical = true}, {2200, 0, 0}},
        {DANCE_APPEAL, VOCAL, {.CounterData = counter}, {50, 3300, 3}},
        {DANCE_APPEAL, VOCAL, {.CounterData = missedCounter}, {0, 2200, 0}},
        {DANCE_APPEAL,
         DANCE,
         {.CounterData = counter, .IsAppealTime = true, .IsCritical = true},
         {50, 7700, 3}},
        {VOCAL_APPEAL, DANCE, {.BreakedVoltage = {VOCAL}}, {1100, 330, 330}},
        {ALL_APPEAL, DANCE, {.BreakedVoltage = {VOCAL, STYLE}}, {1870, 2750, 2530}},
        {VOCAL_APPEAL, DANCE, {.BreakedVoltage = {VOCAL, DANCE, STYLE}}, {1100, 990, 990}},
    };
    // Each broken voltage adds 30% to the share that a broken param's score gives to the other two
    // params. With vocal and style broken the share is 60%: vocal's 550 gives 330 and style's 2200
    // gives 1320, so dance gets 1100 + 330 + 1320 = 2750, while dance itself gives nothing. The
    // loop variable must stay a reference, because the case number is its distance from the start
    // of the array.
    for (const auto& each : cases)
        EXPECT_EQ(Appeal(each.appeal, each.target, each.request).Score(), each.expected)
            << "case " << &each - cases;

    // A support card is passed as the owner, since the fixture's own card is a main card and would
    // score the SP appeal differently.
    const auto supporter = Card(POSITION_TYPE::CENTER, LiveCardType::SUPPORT);
    EXPECT_EQ(Appeal(SP_APPEAL, VOCAL, {}, supporter).Score(), (Scores{1100, 2200, 4400}));
    EXPECT_EQ(Appeal(VOCAL_APPEAL, VOCAL, {.SpIncreaseValue = 1.255f}).AddSpGaugeVal(), 125);
    // An all appeal reports no target even when one is asked for, which fits its score above: no
    // param gets the 0.25 target bonus.
    EXPECT_EQ(Appeal(ALL_APPEAL, VOCAL).TargetType(), NONE);
}

TEST_F(CalculatorTest, AnUnderCardBehindAnEmptyPositionGivesNoResult) {
    // The unit has only its centre card, so the lookup of a main card at the left side finds none,
    // and the calculation ends in an empty result rather than a score.
    const auto stray = AppealCardData::CreateAppealData(Card(POSITION_TYPE::LEFT_SIDE, LiveCardType::UNDER));
    EXPECT_FALSE(Calc(calculator, Request(stray), VOCAL, dice));
}

TEST_F(CalculatorTest, ANormalAppealGrowsWithTheCharge) {
    // Entries of the two lists belong together by index. A threshold is reached at its exact
    // value: a charge of 499 keeps the factor 1, and 500 takes 1.5, so style goes from 500 to 750.
    calculator.LiveSettingMst()->m_voltageThresholdList = {0, 500};
    calculator.LiveSettingMst()->m_voltageCorrectionValueList = {1, 1.5f};
    EXPECT_EQ(Normal(STYLE, 499), 500);
    EXPECT_EQ(Normal(STYLE, 500), 750);
    // Without a target there is no param to score on, so the score is 0.
    EXPECT_EQ(Normal(NONE), 0);
    // The gauge gain depends on neither params nor target: an appeal that scores nothing still
    // adds 24.
    EXPECT_EQ(Normal(calculator, {}, NONE).AddSpGaugeVal, 24);
}

TEST_F(CalculatorTest, EachKindOfAppealEffectMovesItsOwnNumber) {
    using Probe = Func<i64(PARAM_TYPE)>;
    // The probes reach the calculator through the fixture, so they read whichever calculator is
    // assigned at the time of the call, not the one present when they were made.
    const Probe params = [&](PARAM_TYPE type) { return calculator.GetUnitParamData()[type]; };
    // An all appeal shows all three params in one score, without a target bonus that would blur
    // the effect.
    const Probe power = [&](PARAM_TYPE type) { return Appeal(ALL_APPEAL, VOCAL).Score()[type]; };
    // A select appeal acts on its target, so passing the param as the target tests the stun effect
    // of that param.
    const Probe stun = [&](PARAM_TYPE type) { return Appeal(SELECT_APPEAL, type).StunValue(); };
    // Starts at 1.5 times the base, 825 for vocal. The effect scales only the counter's 0.5: up by
    // 100% makes it 1, so 1100. Down by 200% would make it negative, but it stops at 0 and leaves
    // the plain 550.
    const Probe counter = [&](PARAM_TYPE type) {
        return Appeal(SELECT_APPEAL, type, {.CounterData = {true}}).Score()[type];
    };
    const Probe normal = [&](PARAM_TYPE type) { return Normal(type); };
    const Probe charge = [&](PARAM_TYPE type) { return calculator.GetAddAttackChargeValue(type); };
    const Probe voltage = [&](PARAM_TYPE type) { return calculator.GetAddVoltageRate(type); };
    constexpr auto CARDS = APPEAL_EFFECT_RANGE::DECK_CARD, SIDE = APPEAL_EFFECT_RANGE::PLAYER;
    // Percentages scale the number and drop the fraction: 125 up by 50% is 187, down by 50% is 62.
    // A reduction beyond 100% stops at 0 instead of turning negative. Charge and voltage values
    // are added as they are, not as percentages.
    const struct {
        const char* name; // with the param left open
        u32 value;
        APPEAL_EFFECT_RANGE range;
        Probe probe;
        Scores without, with;
    } cases[] = {
        {"{}_PARAM_UP", 50, CARDS, params, {1000, 2000, 4000}, {1500, 3000, 6000}},
        {"{}_PARAM_DOWN", 25, CARDS, params, {1000, 2000, 4000}, {750, 1500, 3000}},
        {"LIVE_APPEAL_{}_POWER_UP", 50, CARDS, power, {550, 1100, 2200}, {825, 1650, 3300}},
        {"LIVE_APPEAL_{}_POWER_DOWN", 150, CARDS, power, {550, 1100, 2200}, {0, 0, 0}},
        {"LIVE_APPEAL_STUN_{}_POWER_UP", 50, CARDS, stun, {1000, 1000, 1000}, {1500, 1500, 1500}},
        {"LIVE_APPEAL_STUN_{}_POWER_DOWN", 150, CARDS, stun, {1000, 1000, 1000}, {0, 0, 0}},
        {"LIVE_APPEAL_COUNTER_{}_POWER_UP", 100, CARDS, counter, {825, 1650, 3300}, {1100, 2200, 4400}},
        {"LIVE_APPEAL_COUNTER_{}_POWER_DOWN", 200, CARDS, counter, {825, 1650, 3300}, {550, 1100, 2200}},
        {"NORMAL_APPEAL_{}_POWER_UP", 50, SIDE, normal, {125, 250, 500}, {187, 375, 750}},
        {"NORMAL_APPEAL_{}_POWER_DOWN", 50, SIDE, normal, {125, 250, 500}, {62, 125, 250}},
        {"NORMAL_APPEAL_{}_POWER_DOWN", 150, SIDE, normal, {125, 250, 500}, {0, 0, 0}},
        {"TARGET_APPEAL_CHARGE_{}_VALUE_UP", 7, SIDE, charge, {0, 0, 0}, {7, 7, 7}},
        {"{}_VOLTAGE_GAUGE_VALUE_CHANGE", 3, SIDE, voltage, {0, 0, 0}, {3, 3, 3}},
    };
    for (const auto& each : cases) {
        // `NONE` stands for the effect's "ALL" form, which must move all three params. A named
        // param must move alone, so the other two are compared with the untouched numbers.
        for (const PARAM_TYPE aimedAt : {NONE, VOCAL, DANCE, STYLE}) {
            const string name =
                fmt::format(fmt::runtime(each.name), aimedAt == NONE ? "ALL" : EnumName(aimedAt));
            // `value()` throws if the filled-in name is not an effect, so a misspelt pattern
            // cannot pass unnoticed.
            const auto row = New<LiveAppealEffectMst>(1u, ParseEnum<APPEAL_EFFECT>(name).value(), each.value,
                                                      APPEAL_EFFECT_TARGET::OUR, each.range);
            // A new calculator drops the effect of the previous round, which would otherwise add
            // to this one.
            calculator = LiveParamCalculator(unit);
            calculator.LiveAppealEffectManager()->AddEffectList({{nullptr, row, card}});
            for (const PARAM_TYPE type : PARAM_TYPES)
                EXPECT_EQ(each.probe(type),
                          (aimedAt == NONE || aimedAt == type ? each.with : each.without)[type])
                    << name;
        }
    }
}

TEST_F(CalculatorTest, OnlyAFixedMusicTakesTheIdolRatesOfTheLiveSetting) {
    // The music's rates concern the characters listed here, so the card's own character is put on
    // the list.
    music->m_correctionTargetChara = {card->CharaId()};
    music->m_vocalCorrectionValue = 12000;
    calculator.LiveSettingMst()->m_vocalCorrectionValue = 15000;
    calculator.SetMusicMst(music);
    // Both rates are in ten-thousandths, so 15000 means 1.5. One calculator is switched between
    // the two modes after the music is set, so the flag has to be honoured when the rate is read.
    for (const auto& [isFixed, rate] : {std::pair(true, 15000u), {false, 12000u}}) {
        calculator.SetIsFixedMusic(isFixed);
        EXPECT_EQ(calculator.GetParamEffectValue(*card).Vocal, rate) << isFixed;
    }
}

TEST_F(CalculatorTest, EachKindOfSkillAndMasterSkillMovesOnlyItsOwnNumber) {
    using Skill = SKILL_EFFECT;
    using Master = MASTER_SKILL_EFFECT;
    struct Case {
        Skill skill;
        Master master;
        Func<float()> probe;
        // What the probe reads once its own effect is raised by half. Where the effect scales a
        // bonus, only the bonus grows: a counter goes from 0.5 to 0.75, so 1100 * 1.75 = 1925, and
        // appeal time from 0.75 to 1.125, so 1100 * 2.125 = 2337 without the fraction.
        float raisedByHalf;
    };
    List<Case> cases = {
        {Skill::COUNTER_EFFECT_UPDOWN, Master::COUNTER_POWER_UP,
         [&] { return Appeal(VOCAL_APPEAL, DANCE, {.CounterData = {true}}).Score().Vocal; }, 1925},
        {Skill::APPEAL_TIMING_UPDOWN, Master::APPEAL_TIMING_POWER_UP,
         [&] { return Appeal(VOCAL_APPEAL, DANCE, {.IsAppealTime = true}).Score().Vocal; }, 2337},
        {Skill::APPEAL_POWER_UPDOWN, Master::LIVE_APPEAL_POWER_UP,
         [&] { return Appeal(VOCAL_APPEAL, DANCE).Score().Vocal; }, 1650},
        {Skill::SP_APPEAL_POWER_UPDOWN, Master::SP_APPEAL_POWER_UP,
         [&] { return Appeal(SP_APPEAL, DANCE).Score().Vocal; }, 3300},
        {Skill::AP_RECOVERY_SPEED_UPDOWN, Master::AP_RECOVERY_SPEED_UP,
         [&] { return calculator.GetApRecoverySpeed(); }, 1.5f},
        {Skill::SP_INCREASE_SPEED_UPDOWN, Master::SP_INCREASE_VALUE_UP,
         [&] { return calculator.GetSpIncreaseValue(); }, 1.5f},
    };
    for (const PARAM_TYPE type : PARAM_TYPES) {
        // Builds both effect names from the param's name and throws if either does not exist. All
        // cases are added before the loop below takes references into the list, since growing it
        // could move them.
        const auto add = [&](string_view skill, string_view master, Func<float()> probe, float raised) {
            cases.push_back({ParseEnum<Skill>(fmt::format("{}_{}", type, skill)).value(),
                             ParseEnum<Master>(fmt::format("{}_{}", type, master)).value(), probe, raised});
        };
        // The param is captured by value, here and in the next two probes, because they run after
        // this loop has ended; a reference to its variable would dangle.
        add(
            "PARAM_UPDOWN", "PARAM_UP", [=, this] { return calculator.GetParamEffectValue(*card)[type]; },
            15000);
        add(
            "ATTACK_SPEED_UPDOWN", "NORMAL_APPEAL_SPEED_UP",
            [=, this] { return calculator.GetAttackSpeed(type); }, 1.5f);
        add(
            "ATTACK_CHARGE_SPEED_UPDOWN", "TARGET_APPEAL_CHARGE_SPEED_UP",
            [=, this] { return calculator.GetAttackChargeSpeed(type); }, 1.5f);
    }

    CharaTable::LoadFromCsv("1,1,1,Ann\n");
    MasterSkillLevelTableTable::LoadFromCsv("1,1,50,100\n");
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.skill));
        calculator = LiveParamCalculator(unit);
        calculator.LiveSkillEffectManager()->AddEffectList(Effects({{.Target = SKILL_TARGET::SELF,
                                                                     .Range = SKILL_EFFECT_RANGE::PLAYER,
                                                                     .Effect = each.skill,
                                                                     .EffectVal = 15000}},
                                                                   card));
        calculator.LiveSkillEffectManager()->Update(0);
        EXPECT_EQ(each.probe(), each.raisedByHalf);
        // Runs all the probes, not just this one. Exactly one may read its raised value, which
        // shows that the skill leaves the numbers of the other cases alone.
        EXPECT_EQ(Count(cases, [](const Case& other) { return other.probe() == other.raisedByHalf; }), 1);

        // The card skill must be gone before the master skill is tried, or the two would raise the
        // same number together.
        calculator = LiveParamCalculator(unit);
        // The table is reloaded with this case's effect before the master skill is added, so that
        // the id 1 it names leads to that effect.
        MasterSkillTable::LoadFromCsv(fmt::format("1,,,,DECK_CARD,{},1,,\n", EnumName(each.master)));
        calculator.LiveMasterSkillEffectManage()->AddMasterSkill(
            New<MasterSkillData>(MasterSkillDataP{1, 1, 1}));
        EXPECT_EQ(each.probe(), each.raisedByHalf);
    }

    // The card skills end with the live; the master skills stay, as they hold for the whole live.
    calculator.LiveSkillEffectManager()->AddEffectList(Effects({{.Target = SKILL_TARGET::SELF,
                                                                 .Range = SKILL_EFFECT_RANGE::PLAYER,
                                                                 .Effect = Skill::AP_RECOVERY_SPEED_UPDOWN,
                                                                 .EffectVal = 15000}},
                                                               card));
    calculator.LiveSkillEffectManager()->Update(0);
    EXPECT_EQ(calculator.GetApRecoverySpeed(), 1.5f);
    // The calculator still holds the master skill of the loop's last case, the style charge speed.
    // Disposing takes the AP speed back to 1 but must leave that 1.5 in place.
    calculator.Dispose();
    EXPECT_EQ(calculator.GetApRecoverySpeed(), 1);
    EXPECT_EQ(calculator.GetAttackChargeSpeed(PARAM_TYPE::STYLE), 1.5f);
}

TEST_F(CalculatorTest, TheLuckOfEachParamAndTheDamageFactorComeLast) {
    LoadConstants({{"APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE", 0.5f},
                   {"APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE", 1.5f},
                   {"DAMAGE_CORRECTION_VALUE", 0.5f}});
    // Built after the constants are loaded, unlike the fixture's calculator, which existed before
    // them.
    LiveParamCalculator lucky{unit};
    const AppealRequestData request =
        Request(AppealCardData::CreateCard(card, card->PositionType(), ALL_APPEAL, false, false, false));
    // The same seed draws the vocal, dance and style factors in that order.
    RandomGenerator drawn{5}, replay{5};
    const AppealResultData result = Calc(lucky, request, PARAM_TYPE::VOCAL, drawn).value();
    const i32 bases[] = {550, 1100, 2200};
    for (const PARAM_TYPE type : PARAM_TYPES) {
        // One draw for each param, in the calculator's order. An extra, missing or reordered draw
        // would pair the factors with the wrong params.
        const float luck = replay.Range(0.5f, 1.5f);
        // The luck is applied and made whole first, then the damage factor: a style factor of 1.5
        // gives 2200 * 1.5 = 3300, then 1650. The param's number less one is its index in the
        // bases.
        EXPECT_EQ(result.Score()[type], ToInt(float(ToInt(float(bases[int(type) - 1]) * luck)) * 0.5f))
            << EnumName(type);
    }
    // A normal appeal draws no luck and takes no generator; only the damage factor applies, so 500
    // becomes 250.
    EXPECT_EQ(Normal(lucky, lucky.GetUnitParamData(), STYLE).Score.Style, 250);
}

TEST_F(CalculatorTest, AnAllAppealStunsByTheAllEffectsAndSpeedsFloorOnlyWhereSaid) {
    // Returns the stun of an all appeal under a single effect of the given kind, on a new
    // calculator each time so that the kinds do not add up.
    const auto stunUp = [&](APPEAL_EFFECT kind) {
        calculator = LiveParamCalculator(unit);
        const auto row = New<LiveAppealEffectMst>(1u, kind, 50u, APPEAL_EFFECT_TARGET::OUR,
                                                  APPEAL_EFFECT_RANGE::DECK_CARD);
        calculator.LiveAppealEffectManager()->AddEffectList({{nullptr, row, card}});
        return Appeal(ALL_APPEAL, VOCAL).StunValue();
    };
    EXPECT_EQ(stunUp(APPEAL_EFFECT::LIVE_APPEAL_STUN_VOCAL_POWER_UP), 1000);
    EXPECT_EQ(stunUp(APPEAL_EFFECT::LIVE_APPEAL_STUN_ALL_POWER_UP), 1500);

    // Two skills of 0.2 take 1.6 off the rate: the AP and SP factors go below 0, the two speeds stop at 0.
    using Skill = SKILL_EFFECT;
    // Skills add their distances from 1 and are not multiplied: 1 + 2 * (0.2 - 1) = -0.6, whereas
    // a product would give 0.04.
    const std::tuple<Skill, Func<float()>, float> cases[] = {
        {Skill::AP_RECOVERY_SPEED_UPDOWN, [&] { return calculator.GetApRecoverySpeed(); }, -0.6f},
        {Skill::SP_INCREASE_SPEED_UPDOWN, [&] { return calculator.GetSpIncreaseValue(); }, -0.6f},
        {Skill::DANCE_ATTACK_SPEED_UPDOWN, [&] { return calculator.GetAttackSpeed(DANCE); }, 0},
        {Skill::DANCE_ATTACK_CHARGE_SPEED_UPDOWN, [&] { return calculator.GetAttackChargeSpeed(DANCE); }, 0},
    };
    for (const auto& [skill, probe, expected] : cases) {
        calculator = LiveParamCalculator(unit);
        const SkillEffectEntry slower{.Target = SKILL_TARGET::SELF,
                                      .Range = SKILL_EFFECT_RANGE::PLAYER,
                                      .Effect = skill,
                                      .EffectVal = 2000};
        calculator.LiveSkillEffectManager()->AddEffectList(Effects({slower, slower}, card));
        calculator.LiveSkillEffectManager()->Update(0);
        EXPECT_EQ(probe(), expected) << EnumName(skill);
    }
}

TEST_F(CalculatorTest, BuffsAreCappedAndTimedOnesRunOut) {
    // A duration of 0 seconds makes a lasting buff; any other makes a timed one.
    const auto item = [](u32 id, ITEM_BUFF_TYPE type, u32 percent, u32 seconds) {
        using enum ITEM_BUFF_EFFECT_TIME_TYPE;
        return New<ItemBuffMst>(id, "", type, percent, seconds ? SECOND : ALWAYS, seconds);
    };
    // Used twice below, so the AP speed is raised by 1200% in sum. It is capped at 1000%, which
    // gives the factor 1 + 10 = 11.
    const auto faster = item(1, ITEM_BUFF_TYPE::AP_RECOVERY_SPEED_UP, 600, 0);
    calculator.SetProduceLiveItemBuffData(ProduceLiveItemBuffData(
        {faster, faster, item(2, ITEM_BUFF_TYPE::ALL_PARAM_UP, 10, 30)}, LiveTimeManager::TimeData()));
    // Each pick adds 10% up to a limit of 25%, so three picks give 25% rather than 30%, and the SP
    // factor is 1.25.
    const auto pick =
        New<QuestContinueBuffMst>(1u, CONTINUE_BUFF_TYPE::SPECIAL_APPEAL_GAUGE_ADD_UP, 10u, 25u);
    calculator.SetProduceLiveContinueBuffData(ProduceLiveContinueBuffData({pick, pick, pick}));

    EXPECT_EQ(calculator.GetSpIncreaseValue(), 1.25f);
    // A timed buff already counts before the song starts, at a negative music time. The buff on
    // all params is listed as one line for each param.
    LiveTimeManager::SetMusicTime(-3); // the opening
    EXPECT_EQ(
        calculator.ProduceLiveItemBuffData().GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::SECOND).GetDetail(),
        "ボーカル能力値上昇 10%\nダンス能力値上昇 10%\nスタイル能力値上昇 10%\n");
    // Just before its 30 seconds are up the buff still adds 10% to each param; at exactly 30 it is
    // over.
    LiveTimeManager::SetMusicTime(29.9f);
    EXPECT_EQ(calculator.GetUnitParamData(), (ParamData{1100, 2200, 4400}));
    LiveTimeManager::SetMusicTime(30);
    EXPECT_EQ(calculator.GetUnitParamData(), (ParamData{1000, 2000, 4000}));
    EXPECT_EQ(calculator.GetApRecoverySpeed(), 11);
    // The lasting buffs are listed apart from the timed one, so the params show 0% here, and the
    // AP speed shows its capped value.
    EXPECT_EQ(
        calculator.ProduceLiveItemBuffData().GetAllBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::ALWAYS).GetDetail(),
        "ボーカル能力値 0% Up\nダンス能力値 0% Up\nスタイル能力値 0% Up\nAP回復速度 1000% Up\nSPゲージ増加量 0% Up\n");
    LiveTimeManager::SetMusicTime(10); // a buff that ran out stays out
    EXPECT_EQ(calculator.GetUnitParamData(), (ParamData{1000, 2000, 4000}));
    EXPECT_EQ(calculator.ProduceLiveContinueBuffData().GetParam().SpecialAppealGaugeAddUpValue(), 25u);
}

// Rows of one item make one buff of the first row's kinds; a time type that is not "ALWAYS" is in seconds,
// and 0 seconds are over at once.
TEST(ItemBuffs, AnItemsRowsAddUpUnderItsFirstRowsTimeType) {
    // Item 5 mixes a lasting row with a timed one. The first row decides, so 10 + 20 = 30 counts
    // as lasting and nothing as timed.
    ItemBuffTable::LoadFromCsv("5,,VOCAL_PARAM_UP,10,ALWAYS,0\n5,,VOCAL_PARAM_UP,20,SECOND,5\n"
                               "6,,DANCE_PARAM_UP,40,,0\n7,,STYLE_PARAM_UP,50,bogus,0\n");
    const ProduceLiveItemBuffData buffs(ItemBuffTable::List());
    using enum ITEM_BUFF_EFFECT_TIME_TYPE;
    EXPECT_EQ(buffs.GetValue(ITEM_BUFF_TYPE::VOCAL_PARAM_UP, ALWAYS), 30u);
    EXPECT_EQ(buffs.GetValue(ITEM_BUFF_TYPE::VOCAL_PARAM_UP, SECOND), 0u);
    // The rows themselves keep the time type they were read with; only the summed buff follows the
    // first row.
    EXPECT_EQ(
        Select(ItemBuffTable::List(), [](const Ptr<ItemBuffMst>& row) { return row->EffectTimeType(); }),
        (List<ITEM_BUFF_EFFECT_TIME_TYPE>{ALWAYS, SECOND, SECOND, SECOND}));
    // An empty or unknown time type reads as seconds, and with a duration of 0 these buffs never
    // count.
    EXPECT_EQ(buffs.GetAllValue(ITEM_BUFF_TYPE::DANCE_PARAM_UP) +
                  buffs.GetAllValue(ITEM_BUFF_TYPE::STYLE_PARAM_UP),
              0u);
    // The table is static and outlives this test, so it is emptied for the tests that follow.
    ItemBuffTable::LoadFromCsv("");
    // Only the exact name reads as lasting.
    EXPECT_EQ(ItemBuffEffectTimeTypeUtils::FromString("always"), SECOND);
    EXPECT_EQ(ItemBuffEffectTimeTypeUtils::FromString("ALWAYS"), ALWAYS);
}

TEST_F(CalculatorTest, AResultTakesItsCardCounterAndAppealTimeFromItsRequestAndTravelsAsBitPatterns) {
    const AppealRequestData request =
        Request(AppealCardData::CreateCard(card, card->PositionType(), SELECT_APPEAL, false, false, false),
                {.CounterData = {true}, .IsAppealTime = true, .IsCritical = true});
    const AppealResultData result{request, DANCE, 12, 100, -2, 0, 30, -5};
    EXPECT_EQ(result.AppealId(), u32{SELECT_APPEAL});
    EXPECT_TRUE(result.IsCounterSuccess() && result.IsAppealTime() && result.IsCritical());
    // The sum is signed: 100 - 2 + 0 = 98. Only the payload below holds unsigned values, where -2
    // is written as 4294967294 and -5 as 4294967291.
    EXPECT_EQ(result.TotalScore(), 98);
    EXPECT_EQ(JsonManager::ToJson(result.ToPayload()),
              R"({"lai":5,"vs":100,"ds":4294967294,"ss":0,"st":4294967291,"sp":30,"cf":1,"iat":1})");
}

TEST(AppealPower, StaysWithinZeroAndTenAndSumsWithTheCommonPower) {
    using enum PARAM_TYPE;
    // The power of each param starts at 0 and the common one at 1, and the info adds the two, so a
    // new object reads 1 for each param.
    AppealPowerData powers;
    EXPECT_EQ(powers.GetInfo(), (AppealPowerData::Info{1, 1, 1}));
    // (type, change, stored power of that type)
    const std::tuple<PARAM_TYPE, float, float> changes[] = {{DANCE, 9, 9},
                                                            {DANCE, 3, 10},
                                                            {STYLE, -2, 0},
                                                            {NONE, 0.5f, 1.5f},
                                                            {static_cast<PARAM_TYPE>(4), 5, 1}};
    // The changes build on one another: dance goes 0, 9, then 12 cut to 10, and style cannot fall
    // below 0. The last type is no valid param; raising it stores nothing, and reading it gives a
    // plain 1.
    for (const auto& [type, change, stored] : changes) {
        powers.AppealPowerUp(type, change);
        EXPECT_EQ(powers.GetAppealPower(type), stored) << static_cast<int>(type);
    }
    powers.AppealPowerDown(VOCAL, 1);
    // The limit of 10 holds for each stored power, not for the sum: dance reads 10 + 1.5 = 11.5.
    EXPECT_EQ(powers.GetInfo(), (AppealPowerData::Info{1.5f, 11.5f, 1.5f}));
    powers.Reset();
    EXPECT_EQ(powers.GetInfo(), (AppealPowerData::Info{1, 1, 1}));
}

TEST(AppealHolder, GivesItsValueOnce) {
    Holder<NormalAppealRequestData> holder;
    EXPECT_FALSE(holder.GetAndClearData());
    EXPECT_FALSE(holder.GetData());
    EXPECT_FALSE(holder.HasData());
    holder.SetData({PARAM_TYPE::DANCE, {}, 0, {1, 1, 1}, 1});
    // A second value replaces the first; the holder keeps no queue. `GetData` leaves the value in
    // place, while `GetAndClearData` takes it out.
    holder.SetData({PARAM_TYPE::STYLE, {}, 0, {1, 1, 1}, 1});
    EXPECT_EQ(holder.GetData()->TargetType, PARAM_TYPE::STYLE);
    EXPECT_EQ(holder.GetAndClearData()->TargetType, PARAM_TYPE::STYLE);
    EXPECT_FALSE(holder.HasData());

    const NormalAppealResultData normal{PARAM_TYPE::VOCAL, 24, -1, 2, 3};
    EXPECT_EQ(normal.TotalScore(), 4);
    const LiveAppealDataP payload = normal.ToPayload();
    // A normal appeal belongs to no appeal row, so its id is 0, and it carries no stun.
    EXPECT_EQ(payload.live_appeal_id, 0u);
    EXPECT_EQ(payload.vocal_score, 0xFFFF'FFFFu);
    EXPECT_EQ(payload.stun, 0u);
    EXPECT_EQ(JsonManager::ToJson(payload),
              R"({"lai":0,"vs":4294967295,"ds":2,"ss":3,"st":0,"sp":24,"cf":0,"iat":0})");
}

} // namespace
} // namespace kelm::test
