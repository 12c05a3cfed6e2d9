/*
 * Checks how skill effects, master skills and appeal effects start, last, reach cards and add up.
 * Many tests hand effects to a manager, update it step by step and write what is in force as a
 * string to compare with an expected trace. A skill effect counts once an update has seen its
 * trigger hold, so state is set first, then updated, then read; an appeal effect counts as soon as
 * it is added. Timed appeal effects follow the shared music clock, timed skill effects the seconds
 * passed to Update.
 */
#include "rules_test.h"

#include "userdata/cards/master_skill_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm::test {
namespace {

using enum POSITION_TYPE;

// Tests name the cards by letter, in list order. Main against under splits them ac/bd and position
// ab/cd, while param type and unit both split them ad/bc, so a result of "bc" alone does not tell
// a dance range from one on unit 2. Changing a card here changes the expected letters throughout
// the tests below.
struct SkillsTest : RulesTest {
    /// a: the owner, main, vocal. b: under behind her, dance, of unit 2. c: main, dance, idol 3 of unit 2.
    /// d: under, vocal, the same idol as a.
    List<Ptr<LiveCardData>> cards = {Idol(CENTER, LiveCardType::MAIN, PARAM_TYPE::VOCAL, 1, 1),
                                     Idol(CENTER, LiveCardType::UNDER, PARAM_TYPE::DANCE, 2, 2),
                                     Idol(LEFT_FRONT, LiveCardType::MAIN, PARAM_TYPE::DANCE, 3, 2),
                                     Idol(LEFT_FRONT, LiveCardType::UNDER, PARAM_TYPE::VOCAL, 1, 1)};

    static Ptr<LiveCardData> Idol(POSITION_TYPE position, LiveCardType cardType, PARAM_TYPE type, u32 chara,
                                  u32 unit) {
        // Fields not set here keep the defaults of FakeCard, so the four cards share one appeal
        // and the same params and differ in what ranges look at.
        FakeCard card;
        card.type = type;
        card.charaId = chara;
        card.unitId = unit;
        return Card(position, cardType, card);
    }

    /// 2 AP a frame for the side, for five seconds of music from when it starts; played by a.
    LiveAppealEffectData FiveSecondsOfRecovery(APPEAL_EFFECT_TARGET target) const {
        return {nullptr,
                New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::AP_RECOVERY, 2u, target,
                                         APPEAL_EFFECT_RANGE::PLAYER, APPEAL_EFFECT_END_TRIGGER::TIMER, 5u),
                cards[0]};
    }

    // Runs the predicate over the four cards and joins the letters of those that pass, in list
    // order: true for the second and third card gives "bc", true for none gives an empty string.
    string Reached(auto applies) const {
        string letters;
        for (int i = 0; i < cards.Count(); ++i)
            if (applies(*cards[i])) letters += static_cast<char>('a' + i);
        return letters;
    }
};

TEST_F(SkillsTest, EachTriggerReadsBothSidesUpToItsBoundaryAndNoFurther) {
    using enum SKILL_TRIGGER_TYPE;
    using Set = std::function<void(LiveMatch&)>;
    // These helpers return the step that brings a match into the state of a case. The inner
    // lambdas capture by value because they run long after the helper's own arguments are gone.
    const auto time = [](float seconds) -> Set {
        return [=](LiveMatch&) { LiveTimeManager::SetMusicTime(seconds); };
    };
    const auto rates = [](int vocal, int dance, int style) -> Set {
        return [=](LiveMatch& live) { live.Mine()->VoltageData()->SetVoltageRate(vocal, dance, style); };
    };
    // The points are added to the gauge of a new match, which starts empty, so the amount added is
    // also the amount the trigger reads.
    const auto ap = [](float points) -> Set {
        return [=](LiveMatch& live) { live.Mine()->AddApGaugeValue(points); };
    };
    // Adding the maximum fills the gauge whatever it held. The side is a parameter so that a case
    // can fill the wrong one and show that the trigger does not react to it.
    const auto fullSp = [](bool isMine) -> Set {
        return [=](LiveMatch& live) { live.Side(isMine)->AddSpValue(LivePlayerData::MAX_SP); };
    };
    const auto stun = [](bool isMine) -> Set {
        return [=](LiveMatch& live) { live.Side(isMine)->SetStunState(true); };
    };
    // A param counts as broken when its voltage rate stands at 100.
    const auto breaks = [](PARAM_TYPE type) -> Set {
        return [=](LiveMatch& live) { live.Mine()->VoltageData()->SetVoltageRate(type, 100); };
    };
    const auto target = [](PARAM_TYPE type) -> Set {
        return [=](LiveMatch& live) { live.Mine()->SetTargetTypeIfNotEqualsWithoutCallback(type); };
    };
    const Set nothing = [](LiveMatch&) {};
    // Bounds are inclusive: a rate of 40 satisfies both the LESS and the MORE triggers set to 40,
    // and BETWEEN 40 and 60 takes in both ends. The ALL kinds need the three params together, so
    // 1/41/1 fails LESS and 99/99/39 fails MORE. In the cases for a single param the other two lie
    // on the opposite side of the bound, so reading the wrong param turns the result around.
    // EQUAL_AP_PARAM looks at whole points: 3.99 still equals 3, and 4 no longer does.
    const struct {
        SKILL_TRIGGER_TYPE type;
        // The two trigger params, as a skill row would give them. Triggers that take fewer leave
        // the rest at 0.
        u32 first, second;
        Set set;
        bool holds;
    } cases[] = {
        {AFTER_TIME_PARAM, 40, 0, time(40), true},
        {AFTER_TIME_PARAM, 40, 0, time(39.99f), false},
        {BETWEEN_TIME_PARAM, 40, 60, time(60), true},
        {BETWEEN_TIME_PARAM, 40, 60, time(60.01f), false},
        {BETWEEN_TIME_PARAM, 40, 60, time(40), true},
        {BETWEEN_TIME_PARAM, 40, 60, time(39.99f), false},
        {LESS_ALL_VOLTAGE_PARAM, 40, 0, rates(40, 1, 40), true},
        {LESS_ALL_VOLTAGE_PARAM, 40, 0, rates(1, 41, 1), false},
        {LESS_VOCAL_VOLTAGE_PARAM, 40, 0, rates(40, 99, 99), true},
        {LESS_VOCAL_VOLTAGE_PARAM, 40, 0, rates(41, 1, 1), false},
        {LESS_DANCE_VOLTAGE_PARAM, 40, 0, rates(99, 40, 99), true},
        {LESS_DANCE_VOLTAGE_PARAM, 40, 0, rates(1, 41, 1), false},
        {LESS_STYLE_VOLTAGE_PARAM, 40, 0, rates(99, 99, 40), true},
        {LESS_STYLE_VOLTAGE_PARAM, 40, 0, rates(1, 1, 41), false},
        {MORE_ALL_VOLTAGE_PARAM, 40, 0, rates(40, 99, 40), true},
        {MORE_ALL_VOLTAGE_PARAM, 40, 0, rates(99, 99, 39), false},
        {MORE_VOCAL_VOLTAGE_PARAM, 40, 0, rates(40, 1, 1), true},
        {MORE_VOCAL_VOLTAGE_PARAM, 40, 0, rates(39, 99, 99), false},
        {MORE_DANCE_VOLTAGE_PARAM, 40, 0, rates(1, 40, 1), true},
        {MORE_DANCE_VOLTAGE_PARAM, 40, 0, rates(99, 39, 99), false},
        {MORE_STYLE_VOLTAGE_PARAM, 40, 0, rates(1, 1, 40), true},
        {MORE_STYLE_VOLTAGE_PARAM, 40, 0, rates(99, 99, 39), false},
        {EQUAL_AP_PARAM, 3, 0, ap(3), true},
        {EQUAL_AP_PARAM, 3, 0, ap(3.99f), true},
        {EQUAL_AP_PARAM, 3, 0, ap(4), false},
        {MORE_AP_PARAM, 3, 0, ap(3), true},
        {MORE_AP_PARAM, 3, 0, ap(2.99f), false},
        {SP_MAX, 0, 0, fullSp(true), true},
        {SP_MAX, 0, 0, fullSp(false), false},
        {RIVAL_SP_MAX, 0, 0, fullSp(false), true},
        {RIVAL_SP_MAX, 0, 0, fullSp(true), false},
        {OUR_STUN, 0, 0, stun(true), true},
        {OUR_STUN, 0, 0, stun(false), false},
        {RIVAL_STUN, 0, 0, stun(false), true},
        {RIVAL_STUN, 0, 0, stun(true), false},
        {VOCAL_VOLTAGE_BROKEN, 0, 0, breaks(PARAM_TYPE::VOCAL), true},
        {VOCAL_VOLTAGE_BROKEN, 0, 0, breaks(PARAM_TYPE::DANCE), false},
        {STYLE_VOLTAGE_BROKEN, 0, 0, breaks(PARAM_TYPE::STYLE), true},
        {STYLE_VOLTAGE_BROKEN, 0, 0, breaks(PARAM_TYPE::VOCAL), false},
        {VOLTAGE_BROKEN, 0, 0, breaks(PARAM_TYPE::DANCE), true},
        {VOLTAGE_BROKEN, 0, 0, nothing, false},
        // My main card is a vocal one, and my target starts on vocal.
        {TARGET_APPEAL_DANCE, 0, 0, target(PARAM_TYPE::DANCE), true},
        {TARGET_APPEAL_VOCAL, 0, 0, target(PARAM_TYPE::DANCE), false},
        {CENTER_TYPE_VOCAL, 0, 0, target(PARAM_TYPE::DANCE), true},
        {CENTER_TYPE_DANCE, 0, 0, target(PARAM_TYPE::DANCE), false},
    };
    // A new match per case keeps AP, SP, voltage and stun from leaking into the next one. The
    // clock belongs to the fixture and does carry over, which is why each time case sets it.
    for (const auto& each : cases) {
        const Ptr<LiveMatch> live = Match(Unit({VOCAL_APPEAL}), Unit({VOCAL_APPEAL}));
        // The trigger is made before the case sets its state, so it has to read the sides and the
        // clock when it is called and not when it is created.
        const ActivationCondition trigger = LiveSkillEffectUtils::CreateActivationCondition(
            live->Mine(), live->Rival(), live->Mine()->MainCardData(), each.type, each.first, each.second);
        each.set(*live);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the failing case.
        EXPECT_EQ(trigger(), each.holds) << "case " << &each - cases << ", " << EnumName(each.type);
    }

    // These need neither side.
    const auto owners = [&](SKILL_TRIGGER_TYPE type) {
        // Here the owner varies and the trigger stays fixed, so the letters name the cards whose
        // own skill would start. Both sides are null, which these triggers must not touch.
        string letters;
        for (int i = 0; i < cards.Count(); ++i)
            if (LiveSkillEffectUtils::CreateActivationCondition({}, {}, cards[i], type, 0, 0)())
                letters += static_cast<char>('a' + i);
        return letters;
    };
    EXPECT_EQ(owners(ALWAYS), "abcd");
    EXPECT_EQ(owners(IN_DECK_MAIN), "ac");
    EXPECT_EQ(owners(IN_DECK_UNDER), "bd");
    // SP_APPEAL is the trigger type here: the using enum in this function hides the appeal id of
    // the same name. These two kinds, and the number 99 cast to the type, still yield a condition
    // that can be called, and it answers no for the four owners.
    EXPECT_EQ(owners(SP_APPEAL) + owners(RIVAL_SP_APPEAL) + owners(SKILL_TRIGGER_TYPE(99)), "");
}

TEST_F(SkillsTest, TheTimeTypeSaysHowLongAnEffectOutlastsItsTrigger) {
    using enum SKILL_EFFECT_TIME_TYPE;
    // One character per update of one second: '#' where the trigger holds. The expected strings
    // below line up with it character by character.
    const string gaugeIsFull = ".#....##.#...";
    // With SECOND and 2, the trigger in the second frame keeps the effect on for that frame and
    // the two after it, giving ".###". The trigger in the tenth frame likewise carries it through
    // the twelfth, and the last frame is off. A length of 0 leaves just the frames where the
    // trigger holds. INSTANT and TRIGGER_TRUE ignore the 2, and OCCUR_ALWAYS stays on after the
    // first hit.
    const std::tuple<SKILL_EFFECT_TIME_TYPE, u32, string> cases[] = {{INSTANT, 2, gaugeIsFull},
                                                                     {TRIGGER_TRUE, 2, gaugeIsFull},
                                                                     {SECOND, 2, ".###..######."},
                                                                     {SECOND, 0, gaugeIsFull},
                                                                     {OCCUR_ALWAYS, 2, ".############"}};
    for (const auto& [timeType, seconds, expected] : cases) {
        bool isFull = false;
        // Captured by reference, so the flag set in the loop below drives both the trigger and the
        // continuation condition made from it.
        const ActivationCondition trigger = [&isFull] { return isFull; };
        LiveSkillEffectManager skills;
        skills.AddSkill(LiveSkillEffectData(
            {.Range = SKILL_EFFECT_RANGE::PLAYER,
             .Effect = SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN,
             .TimeType = timeType,
             .EffectVal = 9000,
             .EffectTime = seconds},
            cards[0], New<const SkillInfo>(), trigger,
            LiveSkillEffectUtils::CreateContinuationCondition(timeType, seconds, trigger)));
        string inForce;
        for (const char frame : gaugeIsFull) {
            // The flag has to change before the update, because the update is what asks the
            // trigger.
            isFull = frame == '#';
            skills.Update(1);
            const i32 offset = skills.GetPlayerEffectValue(SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN);
            // Values are rates around 10000, so 9000 reads as an offset of -1000. The '?' makes
            // other amounts visible, such as -2000 if the effect were counted twice.
            inForce += offset == -1000 ? '#' : offset == 0 ? '.' : '?';
        }
        EXPECT_EQ(inForce, expected) << EnumName(timeType) << ' ' << seconds;
    }
}

TEST_F(SkillsTest, ARangeSelectsCards) {
    using enum SKILL_EFFECT_RANGE;
    // The owner is card a throughout, which matters for the SELF target alone.
    const auto reached = [&](SKILL_EFFECT_RANGE range, u32 param, SKILL_TARGET target) {
        const LiveSkillEffectData effect({target, range, param}, cards[0]);
        return Reached([&](const LiveCardData& card) { return effect.AppliesTo(card); });
    };
    // Of these ranges, the ones by param type tell main from under: MAIN_DANCE_CARD gives c and
    // UNDER_DANCE_CARD gives b. MAIN_CARD takes in the under cards, MAIN_UNIT_CARD for unit 2
    // includes b, and UNDER_CHARA_CARD for idol 1 includes a. A unit param of 0 matches no card,
    // and PLAYER addresses the side, so no card is reached.
    const std::tuple<SKILL_EFFECT_RANGE, u32, string> cases[] = {{NONE, 0, ""},
                                                                 {PLAYER, 0, ""},
                                                                 {DECK_CARD, 0, "abcd"},
                                                                 {MAIN_CARD, 0, "abcd"},
                                                                 {DECK_VOCAL_CARD, 0, "ad"},
                                                                 {DECK_STYLE_CARD, 0, ""},
                                                                 {MAIN_DANCE_CARD, 0, "c"},
                                                                 {UNDER_VOCAL_CARD, 0, "d"},
                                                                 {UNDER_DANCE_CARD, 0, "b"},
                                                                 {MAIN_UNIT_CARD, 2, "bc"},
                                                                 {DECK_UNIT_CARD, 0, ""},
                                                                 {UNDER_CHARA_CARD, 1, "ad"}};
    for (const auto& [range, param, expected] : cases)
        EXPECT_EQ(reached(range, param, SKILL_TARGET::DECK_OUR), expected) << EnumName(range);
    // SELF goes by position and not by card: a and b both stand at the centre, so both are reached
    // even with the range NONE. A range by type then narrows the pair, which leaves b for dance.
    EXPECT_EQ(reached(NONE, 0, SKILL_TARGET::SELF), "ab");
    EXPECT_EQ(reached(DECK_DANCE_CARD, 0, SKILL_TARGET::SELF), "b");
}

TEST_F(SkillsTest, EachCardTestConcernsOnlyItsKindOfRange) {
    using enum SKILL_EFFECT_RANGE;
    // (range, param, target, cards passing IsSelf, unit, chara, param type)
    const std::tuple<SKILL_EFFECT_RANGE, u32, SKILL_TARGET, string, string, string, string> cases[] = {
        {MAIN_UNIT_CARD, 2, SKILL_TARGET::OUR, "abcd", "bc", "abcd", "abcd"},
        {DECK_CHARA_CARD, 3, SKILL_TARGET::SELF, "ab", "abcd", "c", "abcd"},
        {MAIN_VOCAL_CARD, 0, SKILL_TARGET::OUR, "abcd", "abcd", "abcd", "a"},
    };
    // A card test passes the whole deck when the effect is not of its kind, so the tests can be
    // joined with a logical and. For MAIN_UNIT_CARD with unit 2 the unit test alone narrows, to
    // bc, and the idol and type tests let abcd through. IsSelf looks at the target and not at the
    // range.
    for (const auto& [range, param, target, self, unit, chara, type] : cases) {
        const LiveSkillEffectData effect({target, range, param}, cards[0]);
        EXPECT_TRUE(effect.IsCardTarget());
        EXPECT_FALSE(effect.IsPlayerTarget());
        EXPECT_EQ(Reached([&](const LiveCardData& card) { return effect.IsSelf(card); }), self);
        EXPECT_EQ(Reached([&](const LiveCardData& card) { return effect.IsEqualsForUnitID(card); }), unit);
        EXPECT_EQ(Reached([&](const LiveCardData& card) { return effect.IsEqualsForCharaID(card); }), chara);
        EXPECT_EQ(Reached([&](const LiveCardData& card) { return effect.IsEqualsForParamType(card); }), type);
    }
    EXPECT_FALSE(LiveSkillEffectData({SKILL_TARGET::OUR, PLAYER}, cards[0]).IsCardTarget());
}

TEST_F(SkillsTest, SkillsAimedAtTheRivalLeaveTheSideAndDisposingEndsTheRest) {
    LiveSkillEffectManager skills;
    List<SKILL_TARGET> sent;
    // Takes the place of the other side. It records what would be sent without storing the effect
    // anywhere else.
    skills.SendRivalTargetEffect = [&](const LiveSkillEffectData& skill) {
        sent.push_back(skill.Entry().Target);
    };
    // The trigger type stays at its default, which has to hold without either side for the later
    // values to come out.
    const SkillEffectEntry always{.Target = SKILL_TARGET::OUR,
                                  .Range = SKILL_EFFECT_RANGE::DECK_CARD,
                                  .Effect = SKILL_EFFECT::APPEAL_POWER_UPDOWN,
                                  .TimeType = SKILL_EFFECT_TIME_TYPE::OCCUR_ALWAYS,
                                  .EffectVal = 12000};
    SkillEffectEntry atRival = always;
    atRival.Target = SKILL_TARGET::DECK_RIVAL;
    // The two entries part ways here: the one for the own side is kept in the list, the one for
    // the rival goes to the hook and is not stored.
    skills.AddEffectList(Effects({always, atRival}, cards[0]));
    EXPECT_EQ(sent, List<SKILL_TARGET>{SKILL_TARGET::DECK_RIVAL});
    EXPECT_EQ(skills.EffectList().Count(), 1);
    // A received effect is kept although its target still says DECK_RIVAL, because receiving does
    // not send it on again. Its owner is c, standing in for a card of the other side.
    skills.RecvRivalTargetEffect(Effects({atRival}, cards[2])[0]);
    EXPECT_TRUE(skills.GetCardEffectList(*cards[1]).empty()) << "none in force before the first update";

    // An update of zero seconds still asks the triggers, which is enough to bring both effects
    // into force.
    skills.Update(0);
    EXPECT_EQ(skills.GetCardEffectList(*cards[1]).Count(), 2);
    // Each effect has the rate 12000, which is 2000 above 10000, and the offsets are added: 4000
    // in total.
    EXPECT_EQ(skills.GetCardEffectValue(*cards[1], SKILL_EFFECT::APPEAL_POWER_UPDOWN), 2 * 2000);
    // Disposing empties the list and also cuts the hook, so the rival skill added next no longer
    // reaches the recorder and the count stays at 1.
    skills.Dispose();
    EXPECT_TRUE(skills.EffectList().empty());
    skills.AddSkill(LiveSkillEffectData(atRival, cards[0]));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SkillsTest, AnEffectTakenFromTheRivalInForceCountsForTheSideUntilItLapses) {
    bool holds = true;
    // The continuation condition refuses at once, so the effect depends on its trigger alone from
    // one update to the next.
    LiveSkillEffectData speed(
        {.Target = SKILL_TARGET::RIVAL,
         .Range = SKILL_EFFECT_RANGE::PLAYER,
         .Effect = SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN,
         .EffectVal = 12000},
        cards[2], New<const SkillInfo>(), [&] { return holds; }, [](float) { return false; });
    // Brings the effect into force before it is handed over. That is why it counts below without
    // an update by the receiver, unlike an effect received before its first update.
    speed.UpdateCondition(0);
    LiveSkillEffectManager skills;
    skills.RecvRivalTargetEffect(speed);
    EXPECT_EQ(skills.GetPlayerEffectValue(SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN), 2000);
    // The receiver's record still reads this flag through its trigger, so the next update ends the
    // effect and the offset falls from 2000 to 0.
    holds = false;
    skills.Update(0);
    EXPECT_EQ(skills.GetPlayerEffectValue(SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN), 0);
}

TEST_F(SkillsTest, AMasterSkillsTargetSelectsCards) {
    // Idol 1 is of unit 1, idol 3 of unit 2.
    CharaTable::LoadFromCsv("1,1,1,Ann\n3,1,2,Cat\n");
    // Level 1 of the skill has the value 5. The value plays no part here, since the test looks at
    // which cards are selected.
    MasterSkillLevelTableTable::LoadFromCsv("1,1,5,100\n");
    const Ptr<LiveCardData> support = Idol(CENTER, LiveCardType::SUPPORT, PARAM_TYPE::VOCAL, 1, 1);
    // The second field is the idol who owns the skill. SELF takes her main card: a and d are both
    // idol 1, but d is an under card and stays out. The unit targets go by the owner's unit, so
    // idol 3 selects from unit 2, which is b and c.
    const std::tuple<string, u32, string> cases[] = {{"NONE", 1, ""},
                                                     {"SELF", 1, "a"},
                                                     {"DECK_CARD", 1, "abcd"},
                                                     {"MAIN_CARD", 1, "ac"},
                                                     {"UNDER_CARD", 1, "bd"},
                                                     {"DECK_UNIT_CARD", 3, "bc"},
                                                     {"MAIN_UNIT_CARD", 3, "c"},
                                                     {"UNDER_UNIT_CARD", 3, "b"}};
    for (const auto& [target, chara, expected] : cases) {
        // The row keeps id 1 and is loaded again with another target in each round, so the skill
        // object has to be made after it.
        MasterSkillTable::LoadFromCsv("1,Mastery,,," + target + ",VOCAL_PARAM_UP,1,,\n");
        const LiveMasterSkillEffectData skill(New<MasterSkillData>(MasterSkillDataP{1, chara, 1}));
        EXPECT_EQ(Reached([&](const LiveCardData& card) { return skill.IsFilter(card); }), expected)
            << target;
        EXPECT_EQ(skill.IsPlayerData(), target == "NONE");
        // The support card is of idol 1 and stands at the centre, yet neither SELF nor MAIN_CARD
        // takes it. DECK_CARD is the one target here that does.
        EXPECT_EQ(skill.IsFilter(*support), target == "DECK_CARD") << target << " on the support card";
    }
}

TEST_F(SkillsTest, TheSideShareOfMasterSkillsCountsOnlyThoseWithATarget) {
    using enum MASTER_SKILL_EFFECT;
    CharaTable::LoadFromCsv("1,1,1,Ann\n");
    MasterSkillTable::LoadFromCsv("1,Side,,,NONE,AP_RECOVERY_SPEED_UP,1,,\n"
                                  "2,Deck,,,DECK_CARD,AP_RECOVERY_SPEED_UP,2,,\n"
                                  "3,Self,,,SELF,DANCE_NORMAL_APPEAL_SPEED_UP,3,,\n"
                                  "4,Main,,,MAIN_CARD,STYLE_TARGET_APPEAL_CHARGE_SPEED_UP,4,,\n");
    // Skills 1 to 4 are worth 5, 7, 3 and 2 at level 1. Different numbers let a sum tell which
    // skills are in it.
    MasterSkillLevelTableTable::LoadFromCsv("1,1,5,100\n2,1,7,100\n3,1,3,100\n4,1,2,100\n");
    const auto owned = [](u32 id, u16 level = 1) {
        return New<MasterSkillData>(MasterSkillDataP{id, 1, level});
    };

    // Without skills the three ways of asking give zero and do not fail.
    const LiveMasterSkillEffectManage none;
    EXPECT_EQ(none.GetValue(AP_RECOVERY_SPEED_UP), 0u);
    EXPECT_EQ(none.GetCardValue(*cards[0], AP_RECOVERY_SPEED_UP), 0u);
    EXPECT_EQ(none.GetPlayerValue(AP_RECOVERY_SPEED_UP), 0u);

    // The null entry is skipped, so the caller may pass a list with gaps.
    LiveMasterSkillEffectManage skills({owned(1), nullptr, owned(2), owned(3), owned(4)});
    // GetValue adds up regardless of target: 5 from the side's skill and 7 from the deck's.
    EXPECT_EQ(skills.GetValue(AP_RECOVERY_SPEED_UP), 12u);
    // Card b is an under card of another idol, so of the two AP skills the deck's 7 reaches her,
    // and the side's 5 does not count for a card.
    EXPECT_EQ(skills.GetCardValue(*cards[1], AP_RECOVERY_SPEED_UP), 7u);
    const MasterSkillPlayerEffectData side = skills.GetPlayerValue();
    // The 5 of the skill without a target is left out here as well, so 7 remains out of 12.
    EXPECT_EQ(side.ApRecoverySpeedUp(), 7u);
    EXPECT_EQ(side.DanceNormalAppealSpeedUp(), 3u);
    EXPECT_EQ(side.StyleTargetAppealChargeSpeedUp(), 2u);
    EXPECT_EQ(side.VocalNormalAppealSpeedUp(), 0u);
    // Card a is a main card of idol 1: the deck's, her own and the main cards' skills reach her, the side's
    // does not.
    EXPECT_EQ(Select(skills.GetEffectList(*cards[0]), &LiveMasterSkillEffectData::SkillName),
              (List<string>{"Deck", "Self", "Main"}));
    EXPECT_EQ(Select(skills.GetEffectList(*cards[1]), &LiveMasterSkillEffectData::EffectValue), List<u32>{7});

    // A level that its table lacks takes the first row of the whole level table.
    skills.AddMasterSkill(owned(2, 9));
    EXPECT_EQ(skills.GetValue(AP_RECOVERY_SPEED_UP), 17u);
    // One that the tables do not know is kept, and adds nothing.
    skills.AddMasterSkill(owned(99));
    EXPECT_EQ(skills.GetValue(AP_RECOVERY_SPEED_UP), 17u);
    EXPECT_EQ(skills.GetEffectList(*cards[1]).Count(), 2) << "the deck skill twice, and not the unknown one";
}

TEST_F(SkillsTest, CentreSkillsComeOnlyFromTheCentreAndAFriend) {
    // The skill has two slots with an always-holding trigger, one for the own side and one for the
    // rival, and both take their value from level group 1.
    SkillTable::LoadFromCsv(
        "1,NONE,,,[OUR/RIVAL],[PLAYER/PLAYER],[0/0],ALWAYS,0,0,"
        "[SP_INCREASE_SPEED_UPDOWN/SP_INCREASE_SPEED_UPDOWN],[INSTANT/INSTANT],[1/1],,\n");
    // Level 1 is an offset of 1 and level 2 one of 100, so the total below shows how many skills
    // of each level took part.
    SkillLevelTableTable::LoadFromCsv("1,1,10001,0,0\n1,2,10100,0,0\n");
    const auto card = New<FakeCard>();
    card->centerSkill = New<SkillData>(SkillDataP{1, 0, 2});
    // A null entry and an id without a row are mixed in. Both must be passed over without adding
    // an effect.
    card->skills = {New<SkillData>(SkillDataP{1, 0, 1}), nullptr, New<SkillData>(SkillDataP{99, 0, 1})};
    // The same card fills both main places, the under place and the friend's, so where a skill
    // comes from is decided by the place and not by the card.
    const auto unit = SetUpUnit(
        LiveDataCreator::CreateUnitData(List<Ptr<FakeCard>>{card, card}, List<Ptr<FakeCard>>{card}, card));

    const auto side = New<LivePlayerData>(unit, 1, "", CENTER, false, New<RandomGenerator>(1));
    // There is no rival, so the slots aimed at one do not show up in this side's list.
    side->SetupCardSkillEffect(nullptr, unit->SupporterCard());
    LiveSkillEffectManager& skills = *side->ParamCalculator().LiveSkillEffectManager();
    skills.Update(0);
    // The two at 100 are the centre skills of the friend and of the centre, and the three at 1 are
    // the ordinary skills of the deck: 203. The second main card's centre skill would have made it
    // 303, the friend's ordinary skill 204.
    EXPECT_EQ(skills.GetPlayerEffectValue(SKILL_EFFECT::SP_INCREASE_SPEED_UPDOWN), 2 * 100 + 3 * 1);
    // The friend's centre skill, the centre's own, then the skills of the two main cards and the under card.
    EXPECT_EQ(Select(skills.EffectList(),
                     [](const LiveSkillEffectData& effect) {
                         return std::pair(effect.OwnerType(), effect.Info().Level());
                     }),
              (List<std::pair<EffectOwnerType, u32>>{{EffectOwnerType::CENTER_SKILL, 2},
                                                     {EffectOwnerType::CENTER_SKILL, 2},
                                                     {EffectOwnerType::SKILL, 1},
                                                     {EffectOwnerType::SKILL, 1},
                                                     {EffectOwnerType::SKILL, 1}}));
    const Ptr<LiveCardData>& centre = unit->MainCardDataList()[0];
    EXPECT_TRUE(LiveSkillEffectUtils::ToSkillEffectData(side, {}, centre, Ptr<SkillData>(), false).empty());
    EXPECT_TRUE(LiveSkillEffectUtils::ToSkillEffectData(side, {}, centre, card->skills[2], false).empty())
        << "no row";
    // The skill exists but has no level 3, and so it yields nothing. A master skill differs here:
    // it falls back to another row.
    EXPECT_TRUE(
        LiveSkillEffectUtils::ToSkillEffectData(side, {}, centre, New<SkillData>(SkillDataP{1, 0, 3}), false)
            .empty())
        << "no row at its level";
    EXPECT_EQ(LiveSkillEffectUtils::ToSkillEffectData(side, {}, centre, card->centerSkill, true).Count(), 2)
        << "both slots, the one aimed at the rival too";
}

// The slots of one skill share its trigger, and each lasts as its own time type says.
TEST_F(SkillsTest, TheSlotsOfASkillShareItsTriggerAndLastEachTheirOwnWay) {
    // The trigger SP_MAX stands once in the row, while the slots name their own time types and
    // level groups: group 3 gives an offset of 1000, group 4 one of 2000.
    SkillTable::LoadFromCsv(
        "2,NONE,,,[OUR/OUR],[PLAYER/PLAYER],[0/0],SP_MAX,0,0,"
        "[AP_RECOVERY_SPEED_UPDOWN/SP_INCREASE_SPEED_UPDOWN],[OCCUR_ALWAYS/INSTANT],[3/4],,\n");
    SkillLevelTableTable::LoadFromCsv("3,1,11000,0,0\n4,1,12000,0,0\n");
    const auto card = New<FakeCard>();
    card->skills = {New<SkillData>(SkillDataP{2, 0, 1})};
    const auto unit = SetUpUnit(LiveDataCreator::CreateUnitData(List<Ptr<FakeCard>>{card}, {}, nullptr));
    const auto side = New<LivePlayerData>(unit, 1, "", CENTER, false, New<RandomGenerator>(1));
    // A manager of its own holds just these two slots, while their trigger reads the SP of the
    // side built above.
    LiveSkillEffectManager skills;
    skills.AddEffectList(LiveSkillEffectUtils::ToSkillEffectData(side, {}, unit->MainCardDataList()[0],
                                                                 card->skills[0], false));
    string trace;
    for (const bool isFull : {false, true, false, false}) {
        // Taking off the maximum empties the gauge whatever it held, so the trigger holds in the
        // second round alone.
        side->SubSpValue(LivePlayerData::MAX_SP);
        if (isFull) side->AddSpValue(LivePlayerData::MAX_SP);
        skills.Update(1);
        trace += fmt::format("{}/{} ", skills.GetPlayerEffectValue(SKILL_EFFECT::AP_RECOVERY_SPEED_UPDOWN),
                             skills.GetPlayerEffectValue(SKILL_EFFECT::SP_INCREASE_SPEED_UPDOWN));
    }
    // In the second round both slots start. Afterwards the OCCUR_ALWAYS slot keeps its 1000, and
    // the INSTANT slot drops to 0 as soon as the gauge is no longer full.
    EXPECT_EQ(trace, "0/0 1000/2000 1000/0 1000/0 ");
}

TEST(EffectParamData, KindsCombineAsOffsetsFromTheUnitRateAndNeverBelowZero) {
    using enum SKILL_EFFECT;
    // Starting from 10000, the rates 12000 and 9000 add +2000 and -1000, which makes 11000. The
    // pair 3000 and 5000 adds -7000 and -5000, and the resulting -2000 is held at 0, as the result
    // is unsigned. An entry of another kind changes nothing, and an empty list leaves the unit
    // rate.
    const std::pair<List<EffectParamData>, u32> cases[] = {
        {{}, 10000},
        {{{APPEAL_POWER_UPDOWN, 12000}, {APPEAL_POWER_UPDOWN, 9000}}, 11000},
        {{{APPEAL_POWER_UPDOWN, 3000}, {APPEAL_POWER_UPDOWN, 5000}}, 0},
        {{{APPEAL_POWER_UPDOWN, 11500}, {COUNTER_EFFECT_UPDOWN, 1}}, 11500},
        {{{COUNTER_EFFECT_UPDOWN, 20000}}, 10000},
    };
    for (const auto& [list, rate] : cases)
        EXPECT_EQ(EffectParamDataExt::GetEffectVal(list, APPEAL_POWER_UPDOWN), rate) << list.Count();
}

TEST_F(SkillsTest, AnAppealEffectLastsAsItsEndTriggerSays) {
    using enum APPEAL_EFFECT_END_TRIGGER;
    // Each '!' marks a told change, and each '#' or '.' the state after one update. The timer of 3
    // covers the updates at 0, 1 and 2 seconds and ends in the one at 3, which is told again:
    // "!###!.". PROMPT and NEXT_APPEAL are over by the second update, whatever the 3 in the row
    // says.
    const std::pair<APPEAL_EFFECT_END_TRIGGER, string> cases[] = {
        {NONE, "!####"}, {TIMER, "!###!."}, {PROMPT, "!#!..."}, {NEXT_APPEAL, "!#!..."}};
    for (const auto& [trigger, expected] : cases) {
        LiveAppealEffectManager effects;
        string trace;
        effects.OnChanged += [&] { trace += '!'; };
        const auto row =
            New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::AP_RECOVERY, 2u, APPEAL_EFFECT_TARGET::OUR,
                                     APPEAL_EFFECT_RANGE::PLAYER, trigger, 3u);
        effects.AddEffectList({{nullptr, row, cards[0]}});
        // The clock moves on after the body, so the first update happens at the very time the
        // effect was added.
        for (int second = 0; second < 4; ++second, LiveTimeManager::AdvanceTheMusicTime(1)) {
            effects.Update();
            trace += effects.GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY) == 2 ? '#' : '.';
        }
        EXPECT_EQ(trace, expected) << EnumName(trigger);
    }

    const auto onHerself =
        New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::ALL_PARAM_UP, 2u, APPEAL_EFFECT_TARGET::SELF);
    // SELF again means her place, so the under card b behind her is reached along with a.
    const LiveAppealEffectData effect{nullptr, onHerself, cards[0]};
    EXPECT_EQ(Reached([&](const LiveCardData& card) {
                  return effect.IsFilter(EffectTargetType::CARD, card.PositionType());
              }),
              "ab");
}

// The receiver takes the sender's instance, clock and all: it ends when the sender's would.
TEST_F(SkillsTest, ATimedEffectSentToTheRivalEndsWhenItWouldHaveEndedAtTheSender) {
    const Ptr<LiveAppealEffectManager> mine = New<LiveAppealEffectManager>(),
                                       rival = New<LiveAppealEffectManager>();
    // Being optional, it tells a hook that was not called apart from one that was handed a null
    // pointer.
    optional<Ptr<LiveAppealEffectData::Playback>> sent;
    mine->SendRivalTargetEffect = [&](const Ptr<LiveAppealEffectData::Playback>& effect) { sent = effect; };
    LiveTimeManager::SetMusicTime(10);
    mine->AddEffct(FiveSecondsOfRecovery(APPEAL_EFFECT_TARGET::RIVAL));
    ASSERT_TRUE(sent);
    // Two of the five seconds have passed when the rival receives the effect. Started at 10, it
    // ends at 15: 14.9 still counts and 15 does not. A clock started afresh on arrival would have
    // run to 17 and given "####".
    LiveTimeManager::SetMusicTime(12);
    rival->RecvActiveEffct(*sent);
    string trace;
    for (const float time : {12.f, 14.9f, 15.f, 16.f}) {
        LiveTimeManager::SetMusicTime(time);
        rival->Update();
        trace += rival->GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY) == 2 ? '#' : '.';
    }
    EXPECT_EQ(trace, "##..");

    // A range of one param reaches the cards at her place only, never the side.
    const Ptr<LiveAppealEffectManager> own = New<LiveAppealEffectManager>();
    own->AddEffectList({{nullptr,
                         New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::AP_RECOVERY, 2u,
                                                  APPEAL_EFFECT_TARGET::SELF, APPEAL_EFFECT_RANGE::VOCAL),
                         cards[0]}});
    EXPECT_EQ(own->GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY), 0u);
    EXPECT_EQ(own->GetCardValue(*cards[0], APPEAL_EFFECT::AP_RECOVERY), 2u);
}

// A timed effect runs on music time: while the live is paused, frames pass and the effect stays.
TEST_F(SkillsTest, ATimedEffectWaitsOutAPauseAndEndsFiveMusicSecondsAfterItStarted) {
    const Ptr<LiveAppealEffectManager> effects = New<LiveAppealEffectManager>();
    LiveTimeManager::SetMusicTime(10);
    effects->AddEffct(FiveSecondsOfRecovery(APPEAL_EFFECT_TARGET::OUR));
    const auto frame = [&] {
        // Called without a step, the clock takes the length of the engine frame, and it stands
        // still during a pause. Passing the seconds in, as Step does, would leave that part
        // unchecked.
        LiveTimeManager::AdvanceTheMusicTime();
        effects->Update();
        return effects->GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY) == 2 ? '#' : '.';
    };
    string trace;
    LiveTimeManager::SetMusicTime(12);
    LiveTimeManager::Pause(true);
    // Eight seconds of frames are more than the whole effect lasts, so one that counted frames
    // would be gone before the pause ends.
    for (int second = 0; second < 8; ++second) {
        Frame::Step(1, false);
        trace += frame();
    }
    LiveTimeManager::Pause(false);
    trace += ' ';
    for (int second = 0; second < 4; ++second) {
        Frame::Step(1, false);
        trace += frame();
    }
    // Music resumes at 12, so the four frames read 13, 14, 15 and 16, and the effect started at 10
    // drops out at 15.
    EXPECT_EQ(trace, "######## ##..");
    EXPECT_FLOAT_EQ(LiveTimeManager::MusicTime(), 16);
}

// The update that tells of a change forgets it afterwards, even one a listener made while being told.
TEST_F(SkillsTest, AnEffectAddedWhileAChangeIsToldIsNotToldAgain) {
    const Ptr<LiveAppealEffectManager> effects = New<LiveAppealEffectManager>();
    const LiveAppealEffectData endless{nullptr,
                                       New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::AP_RECOVERY, 2u,
                                                                APPEAL_EFFECT_TARGET::OUR,
                                                                APPEAL_EFFECT_RANGE::PLAYER),
                                       cards[0]};
    int told = 0;
    effects->OnChanged += [&] {
        // The guard stops at one extra effect. Without it, a manager that told again would gain
        // another on each update.
        if (++told == 1) effects->AddEffct(endless);
    };
    effects->AddEffct(endless);
    effects->Update();
    // This second update is where a mark left over from the listener's own addition would show, as
    // a second call.
    effects->Update();
    EXPECT_EQ(told, 1);
    // The effect added by the listener does count, though its arrival was not told: 2 + 2 = 4.
    EXPECT_EQ(effects->GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY), 4u);
}

TEST_F(SkillsTest, AnAppealSetsOffOneEffectPerIdWithARowAndTwoForAnIdNamedTwice) {
    // Replaces the effect rows of the fixture. Id 5 has two rows and id 9 has none.
    LiveAppealEffectTable::LoadFromCsv("3,AP_RECOVERY,3\n5,AP_RECOVERY,5\n5,ALL_PARAM_UP,9");
    const auto appeal = New<LiveAppealMst>();
    // Effects come out in the order of this list: 5, nothing for 9, 3, and 5 once more. Of the two
    // rows with id 5 the first is taken both times, so the value 9 does not appear.
    appeal->m_appealEffectIdList = {5, 9, 3, 5};
    const auto effects = LiveAppealEffectData::ListOf(appeal, cards[0]);
    EXPECT_EQ(Select(effects, [](const LiveAppealEffectData& effect) { return effect.EffectValue(); }),
              (List<u32>{5, 3, 5}));
    EXPECT_EQ(effects[1].PositionType(), cards[0]->PositionType());
    // A missing appeal gives an empty list, so callers need not test for null first.
    EXPECT_TRUE(LiveAppealEffectData::ListOf(nullptr, cards[0]).empty());
}

TEST_F(SkillsTest, AFamilyAddsItsAllKindToEachParamAndARangeDecidesWhoCounts) {
    using APPEAL_EFFECT_RANGE::DECK_CARD, APPEAL_EFFECT_RANGE::PLAYER, APPEAL_EFFECT_RANGE::VOCAL;
    using APPEAL_EFFECT_TARGET::OUR, APPEAL_EFFECT_TARGET::SELF;
    const auto row = [](APPEAL_EFFECT kind, u32 value, APPEAL_EFFECT_TARGET target,
                        APPEAL_EFFECT_RANGE range) {
        return New<LiveAppealEffectMst>(1u, kind, value, target, range);
    };
    const auto effects = New<LiveAppealEffectManager>();
    effects->AddEffectList(
        {{nullptr, row(APPEAL_EFFECT::ALL_PARAM_UP, 10, OUR, DECK_CARD), cards[0]},
         {nullptr, row(APPEAL_EFFECT::VOCAL_PARAM_UP, 20, OUR, DECK_CARD), cards[0]},
         {nullptr, row(APPEAL_EFFECT::ALL_PARAM_UP, 50, OUR, VOCAL), cards[0]}, // shown only
         {nullptr, row(APPEAL_EFFECT::AP_RECOVERY, 3, SELF, PLAYER), cards[2]}});
    // Asking card b for ALL_PARAM_UP with a param adds that param's own kind to the common one:
    // vocal gets 10 + 20, the others 10. Card b is a dance card, so the param asked for decides,
    // not her type. The 50 with the VOCAL range does not appear in the sums.
    const std::pair<PARAM_TYPE, u32> params[] = {
        {PARAM_TYPE::VOCAL, 30}, {PARAM_TYPE::DANCE, 10}, {PARAM_TYPE::STYLE, 10}, {PARAM_TYPE::NONE, 10}};
    for (const auto& [type, value] : params)
        EXPECT_EQ(effects->GetCardValue(*cards[1], APPEAL_EFFECT::ALL_PARAM_UP, type), value)
            << EnumName(type);
    // On herself and on the side, and on no other card.
    EXPECT_EQ(effects->GetPlayerValue(APPEAL_EFFECT::AP_RECOVERY), 3u);
    EXPECT_EQ(effects->GetCardValue(*cards[2], APPEAL_EFFECT::AP_RECOVERY), 3u);
    EXPECT_EQ(effects->GetCardValue(*cards[0], APPEAL_EFFECT::AP_RECOVERY), 0u);
}

TEST_F(SkillsTest, AnEffectOnTheRivalTravelsAndEachReaderSeesItsOwn) {
    using enum APPEAL_EFFECT_TARGET;
    using APPEAL_EFFECT_RANGE::DECK_CARD, APPEAL_EFFECT_RANGE::PLAYER;
    const Ptr<LiveAppealEffectManager> mine = New<LiveAppealEffectManager>(),
                                       rival = New<LiveAppealEffectManager>();
    // Joins the two managers directly, so an effect added to one for the rival arrives at the
    // other within the same call.
    mine->SendRivalTargetEffect = Weak(rival, &LiveAppealEffectManager::RecvActiveEffct);
    const auto row = [](APPEAL_EFFECT_TARGET target, APPEAL_EFFECT_RANGE range, u32 value) {
        return New<LiveAppealEffectMst>(1u, APPEAL_EFFECT::ALL_PARAM_UP, value, target, range,
                                        APPEAL_EFFECT_END_TRIGGER::NONE, 0u);
    };
    // The values 5, 7 and 11 have different sums, so a reader's total shows which effects it saw.
    mine->AddEffectList({{nullptr, row(RIVAL, DECK_CARD, 5), cards[0]},
                         {nullptr, row(SELF, APPEAL_EFFECT_RANGE::NONE, 7), cards[0]},
                         {nullptr, row(OUR, PLAYER, 11), cards[2]}});

    // (accessor, value of ALL_PARAM_UP)
    const std::pair<LiveAppealEffectAccessor, u32> reads[] = {
        {mine->GetActiveEffectForPlayer(), 11},
        {mine->GetActiveEffectForCard(*cards[0]), 7},
        {mine->GetActiveEffectForCard(*cards[1]), 7},
        {mine->GetActiveEffectForCard(*cards[2]), 0},
        {rival->GetActiveEffectForCard(*cards[2]), 5},
        {rival->GetActiveEffect(POSITION_TYPE::NONE, EffectTargetType::PLAYER), 0},
        // An effect on herself reaches any reader at her place, whatever it reads.
        {mine->GetActiveEffect(cards[0]->PositionType(), EffectTargetType::PLAYER), 18},
        {mine->GetActiveEffect(cards[0]->PositionType(), EffectTargetType::NONE), 7},
    };
    for (const auto& [accessor, value] : reads) {
        EXPECT_EQ(accessor.GetValue(APPEAL_EFFECT::ALL_PARAM_UP), value);
        EXPECT_EQ(accessor.IsActive(APPEAL_EFFECT::ALL_PARAM_UP), value > 0);
    }
    // The total without a reader covers what this manager holds, 7 + 11. The 5 went to the rival
    // and is not part of it.
    EXPECT_EQ(mine->GetValue(APPEAL_EFFECT::ALL_PARAM_UP), 18u);
    EXPECT_EQ(mine->GetActiveEffectList(*cards[1]).Count(), 1);
    ASSERT_EQ(rival->ActiveEffectList().Count(), 1);
    // The effect knows on the receiving side that it came from the rival, though both managers use
    // the same type.
    EXPECT_TRUE(rival->ActiveEffectList()[0]->IsRivalAppealEffect());
    EXPECT_FALSE(mine->ActiveEffectList()[0]->IsRivalAppealEffect());

    // The same row played again counts twice.
    mine->AddEffectList({{nullptr, row(OUR, PLAYER, 11), cards[2]}});
    // Effects are not merged by row or id: 11 + 11 = 22 for the side, while the cards at the
    // centre still read 7.
    EXPECT_EQ(mine->GetPlayerValue(APPEAL_EFFECT::ALL_PARAM_UP), 22u);
    EXPECT_EQ(mine->GetCardValue(*cards[0], APPEAL_EFFECT::ALL_PARAM_UP), 7u);

    // Once the sender is disposed, or with nowhere to send it, an effect on the rival is lost, though the
    // sender still tells of a change.
    mine->Dispose();
    int changes = 0;
    mine->OnChanged += [&] { ++changes; };
    mine->AddEffectList({{nullptr, row(RIVAL, DECK_CARD, 5), cards[0]}});
    mine->Update();
    EXPECT_EQ(rival->ActiveEffectList().Count(), 1);
    // Unlike the skill manager, which empties its list when disposed, this one keeps its own three
    // effects: the 7 and the two of 11.
    EXPECT_EQ(mine->ActiveEffectList().Count(), 3);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace kelm::test
