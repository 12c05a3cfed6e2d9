/*
 * Checks how a unit's cards become numbers and how its appeals are dealt. LiveDataCreator places
 * the cards, Setup sums main card, under card and a fifth of the supporter into one value set per
 * position, and LiveUtils then applies rates, attack power and item gains to such sums. The deck
 * tests follow appeal cards from the draw pile through the next slot into the hand and back by way
 * of the discards. The fixture supplies the default card, worth 1000, 2000 and 4000, and tests
 * that need other table rows load their own. Expected values are mostly whole numbers cut towards
 * zero, so the order of division and multiplication matters.
 */
#include "rules_test.h"

#include "core/sequence.h"
#include "live_rules/live_utils.h"
#include "master/cards/card.h"
#include "master/items/item_buff.h"
#include "master/player/player_level.h"
#include "userdata/items/item_data.h"

#include <set>

namespace kelm::test {
namespace {

using enum POSITION_TYPE;
using enum DeckCardType;
using Cards = List<Ptr<FakeCard>>;
using UnitTest = RulesTest;

TEST_F(UnitTest, APositionSumsItsCardsAndAShareOfTheSupporter) {
    const auto card = New<FakeCard>(), supporter = New<FakeCard>();
    supporter->params = {1004, 0, 0};
    const auto unit =
        SetUpUnit(LiveDataCreator::CreateUnitData(Cards{card, nullptr, card}, Cards{card, card}, supporter));
    // The centre has a main card, an under card and the supporter's fifth with its remainder: 1000
    // + 1000 + 200 + 4 = 2204. The left front has an under card but no main card, so it counts for
    // nothing.
    EXPECT_EQ(unit->GetParamData(CENTER), (ParamData{2204, 4000, 8000}));
    EXPECT_EQ(unit->GetParamData(LEFT_FRONT), ParamData{});
    EXPECT_EQ(unit->Params().Vocal, 2204u + 1200);
    // The maximum is that of a single card, not of a position's sum, and the supporter's 1004
    // vocal does not enter it.
    EXPECT_EQ(unit->MaxParams(), card->params);

    // A view of one seat. Its total is that seat's 1000 + 200, and its card list holds neither the
    // other seats' cards nor the supporter.
    const auto seat = unit->CreateInfo(RIGHT_FRONT, false);
    EXPECT_EQ(seat->Params().Vocal, 1200u);
    EXPECT_EQ(seat->AllCardDataList(), UnitInfo::Cards{seat->GetMainCard()});

    // Five places from the centre, empty where there is no card; nothing for no cards, and no sixth.
    const auto placed = [](const Cards& cards) {
        string positions;
        for (const Ptr<LiveCardData>& each : LiveDataCreator::CreateCardData(cards, LiveCardType::UNDER))
            positions += each ? std::to_string(static_cast<int>(each->PositionType())) : "-";
        return positions;
    };
    EXPECT_EQ(placed({card, nullptr, card}), "1-3--");
    // Cards past the fifth are dropped.
    EXPECT_EQ(placed({card, card, card, card, card, card, card}), "12345");
    EXPECT_EQ(placed({}), "");
    EXPECT_FALSE(LiveDataCreator::CreateCardData(nullptr, CENTER, LiveCardType::MAIN));
}

TEST_F(UnitTest, SpecialLivesItemsSongsAndPositionsRaiseValues) {
    PositionLevelTable::LoadFromCsv("2,750\n");
    const auto card = New<FakeCard>();
    // Level 2 gives 750 in the table above, in ten-thousandths, so 7.5 percent. This rate shows up
    // in GetParamRate below and not in the unit's Params.
    card->positionLevel = 2;
    card->row = New<CardMst>();
    card->row->m_specialLiveIdList = {7};
    card->row->m_specialEffectCrrctionVal = 12340;
    const ProduceLiveItemBuffData items(
        {New<ItemBuffMst>(1u, "", ITEM_BUFF_TYPE::VOCAL_PARAM_UP, 15u, ITEM_BUFF_EFFECT_TIME_TYPE::ALWAYS)});
    // The last argument is the special live, which is in the card's list, so its values are first
    // multiplied by 1.234 to 1234, 2468 and 4936. The item then adds 15 percent to vocal: 1419.1,
    // cut to 1419.
    const auto unit = LiveDataCreator::CreateUnitData(Cards{card}, {}, nullptr, 500, 7);
    unit->Setup(ProduceLiveUtils::AplayBaseParamRate(items));
    EXPECT_EQ(unit->Params(), (ParamData{1419, 2468, 4936}));

    EXPECT_EQ(unit->GetMainCard()->GetParamRate(PARAM_TYPE::DANCE, music, nullptr), 750); // not her song
    music->m_correctionTargetChara = {card->charaId};
    // A correction is stored as a whole factor, and what it adds is the part above 10000: 11000 -
    // 10000 + 750 = 1750.
    music->m_danceCorrectionValue = 11000;
    EXPECT_EQ(unit->GetMainCard()->GetParamRate(PARAM_TYPE::DANCE, music, nullptr), 1750);
    const LiveCardData unsuited(New<FakeCard>(), CENTER, LiveCardType::MAIN);
    // With no song passed in, the rate comes out at -10000 and not at 0. Callers that add it to
    // 10000 end at a factor of nothing.
    EXPECT_EQ(unsuited.GetParamRate(PARAM_TYPE::DANCE, nullptr, nullptr), -10000);

    // The supporter is never boosted for the live.
    const auto supported = LiveDataCreator::CreateUnitData(Cards{New<FakeCard>()}, {}, card, 500, 7);
    EXPECT_EQ(supported->SupporterCard()->Vocal(), 1000u);
}

TEST_F(UnitTest, WithTheCentreEmptyTheSupportersRemainderIsLost) {
    const auto card = New<FakeCard>(), supporter = New<FakeCard>();
    supporter->params = {1004, 0, 0};
    const auto unit = SetUpUnit(LiveDataCreator::CreateUnitData(Cards{nullptr, card, card}, {}, supporter));
    // 1004 / 5 gives 200 for each place. The 4 left over goes with the centre, which has no main
    // card here, so the unit totals 2400 and not 2404.
    EXPECT_EQ(unit->GetValue(LEFT_FRONT, PARAM_TYPE::VOCAL), 1200u);
    EXPECT_EQ(unit->GetValue(RIGHT_FRONT, PARAM_TYPE::VOCAL), 1200u);
    EXPECT_EQ(unit->GetValue(PARAM_TYPE::VOCAL), 2400u);
    EXPECT_FALSE(unit->HasParamData(CENTER));
}

// The rate is that of the card's level at the position where she stands, not at her best one.
TEST_F(UnitTest, ThePositionRateIsOfTheLevelWhereTheCardStands) {
    const auto card = New<FakeCard>();
    card->positionLevel = 3;
    // The card has level 3 at this position alone. At the centre the row for level 0 is looked up,
    // and a level without a row gives a rate of 0.
    card->levelPosition = LEFT_FRONT;
    const struct {
        const char* rows;
        POSITION_TYPE placed;
        u32 rate;
    } cases[] = {{"0,100\n3,750", CENTER, 100},
                 {"0,100\n3,750", LEFT_FRONT, 750},
                 {"0,100", LEFT_FRONT, 0},
                 {"3,750", CENTER, 0}};
    for (const auto& c : cases) {
        PositionLevelTable::LoadFromCsv(c.rows);
        EXPECT_EQ(
            LiveDataCreator::CreateCardData(card, c.placed, LiveCardType::MAIN)->PositionCorrectionValue(),
            c.rate)
            << c.rows << " at " << EnumName(c.placed);
    }
}

TEST_F(UnitTest, SetupSumsThePositionsThenRunsTheRateStepOnce) {
    const auto small = New<FakeCard>();
    small->params = {1, 2, 3};
    // Built by hand and not through SetUpUnit, to see the unit before Setup has run. Until then no
    // position has values, even where there are cards.
    UnitInfo unit(LiveDataCreator::CreateCardData(Cards{small, nullptr, small}, LiveCardType::MAIN),
                  LiveDataCreator::CreateCardData(Cards{nullptr, small}, LiveCardType::UNDER), nullptr, 500);
    EXPECT_FALSE(unit.HasParamData(CENTER));
    // A card's boost wraps at 32 bits, so values this large come only through the setters.
    const auto& big = unit.MainCardDataList().front();
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold.
    big->SetVocal(16777217);
    big->SetDance(16777216);
    big->SetStyle(16777219);

    List<ParamData> seen;
    unit.Setup([&](UnitInfo& self) {
        seen.push_back(self.GetParamData(CENTER));
        LiveUtils::AplayBaseParamRate(self);
    });
    // The step sees the sums; past 2^24 the float keeps only even values. No main card, no values, even
    // with an under card behind.
    EXPECT_EQ(seen, List<ParamData>{(ParamData{16777217, 16777216, 16777219})});
    // The rate step sends the values through a float, and ties go to the even neighbour: 16777217
    // falls to 16777216, while 16777219 rises to 16777220.
    EXPECT_EQ(unit.GetParamData(CENTER), (ParamData{16777216, 16777216, 16777220}));
    EXPECT_EQ(unit.GetParamData(RIGHT_FRONT), (ParamData{1, 2, 3}));
    EXPECT_FALSE(unit.HasParamData(LEFT_FRONT));
    // A position without values answers with the shared DUMMY.
    EXPECT_EQ(unit.GetParamData(LEFT_FRONT), ParamData::DUMMY);

    // What the step writes stays; a card's own values change only through its setters.
    unit.Setup([](UnitInfo& self) { self.SetParamData(RIGHT_FRONT, {7, 8, 9}); });
    // Setup starts from the cards again and not from the rounded values of the first run: 16777217
    // + 7 = 16777224. A start from the old values would give 16777223 for vocal.
    EXPECT_EQ(unit.Params(), (ParamData{16777224, 16777224, 16777228}));
    const auto& card = unit.MainCardDataList().back();
    card->SetVocal(40);
    // Moving the card leaves the old place without a main card. Its values {7, 8, 9} stay readable
    // there, but the unit's sum leaves them out.
    card->SetPositionType(LEFT_SIDE);
    // The step after the sums is optional; null just skips it.
    unit.Setup(nullptr);
    EXPECT_EQ(unit.GetParamData(LEFT_SIDE), (ParamData{40, 2, 3}));
    // Setting up again writes only the places that have a main card; the unit sums only those.
    EXPECT_EQ(unit.GetParamData(RIGHT_FRONT), (ParamData{7, 8, 9}));
    EXPECT_EQ(unit.Params().Vocal, 16777217u + 40);

    ParamData param;
    param.SetParam(1, 2, 3);
    // Adding wraps at 32 bits: 3 + 4294967295 gives 2.
    param.AddParam(10, 20, 4294967295u);
    EXPECT_EQ(param, (ParamData{11, 22, 2}));
}

TEST_F(UnitTest, FindTakesTheCardsThatPassEveryCriterionButNeverTheSupporter) {
    const auto card = [](u32 charaId, u32 unitId, PARAM_TYPE type) {
        const auto made = New<FakeCard>();
        made->charaId = charaId;
        made->unitId = unitId;
        made->type = type;
        return made;
    };
    using enum PARAM_TYPE;
    // Main cards a, b, c; under card d behind a; the supporter matches what d does.
    const auto unit = SetUpUnit(
        LiveDataCreator::CreateUnitData(Cards{card(1, 1, VOCAL), card(2, 1, DANCE), card(2, 2, DANCE)},
                                        Cards{card(2, 1, DANCE)}, card(2, 1, DANCE)));
    const auto found = [&](LiveCardType deckSetType, PARAM_TYPE type, u32 unitId, u32 charaId) {
        string names;
        for (const auto& each : unit->Find(deckSetType, type, unitId, charaId)) {
            const auto& all = unit->AllCardDataList();
            // Names a card by its index in the unit's list, so a to d are the three main cards and
            // the under card. The supporter would come out as a letter past d.
            names += static_cast<char>('a' + (std::find(all.begin(), all.end(), each) - all.begin()));
        }
        return names;
    };
    // A bare NONE in this table is PARAM_TYPE::NONE, because the using enum inside this function
    // hides the file's POSITION_TYPE::NONE.
    struct Case {
        LiveCardType deckSetType;
        PARAM_TYPE type;
        u32 unitId, charaId;
        const char* names;
    };
    // NONE or 0 switches a criterion off, and the ones that are set must all hold. Asking for the
    // supporter's own card type still finds nothing.
    for (const Case& each : {
             Case{LiveCardType::UNDER, DANCE, 1, 2, "d"},
             Case{LiveCardType::MAIN, DANCE, 1, 2, "b"},
             Case{LiveCardType::NONE, DANCE, 1, 2, "bd"},
             Case{LiveCardType::MAIN, NONE, 0, 2, "bc"},
             Case{LiveCardType::NONE, NONE, 2, 0, "c"},
             Case{LiveCardType::NONE, VOCAL, 0, 0, "a"},
             Case{LiveCardType::SUPPORT, NONE, 0, 0, ""},
             Case{LiveCardType::NONE, NONE, 0, 0, "abcd"},
         })
        EXPECT_EQ(found(each.deckSetType, each.type, each.unitId, each.charaId), each.names)
            << static_cast<int>(each.deckSetType) << " " << static_cast<int>(each.type) << " " << each.unitId
            << " " << each.charaId;
}

TEST_F(UnitTest, TheViewsOfAUnitShareItsPositionValues) {
    // These are indexes from 0, one less than the position's own number.
    EXPECT_EQ(ParamManager::ToPositionId(CENTER), 0);
    EXPECT_EQ(ParamManager::ToPositionId(LEFT_SIDE), 3);
    EXPECT_EQ(ParamManager::ToPositionId(RIGHT_SIDE), 4);

    const auto card = New<FakeCard>();
    const auto unit = SetUpUnit(LiveDataCreator::CreateUnitData(Cards{card, nullptr, card}, {}));
    const auto seat = unit->CreateInfo(RIGHT_FRONT, false);
    // The view holds the same manager and not a copy, so the value written to the unit after the
    // view was made is seen through both.
    EXPECT_EQ(seat->ParamManager(), unit->ParamManager());
    unit->SetParamData(RIGHT_FRONT, {5, 6, 7});
    EXPECT_EQ(seat->GetValue(PARAM_TYPE::DANCE), 6u);
    EXPECT_EQ(seat->GetValue(RIGHT_FRONT, PARAM_TYPE::STYLE), 7u);
    // The view can still answer for a position other than its own when asked by name.
    EXPECT_EQ(seat->GetValue(CENTER, PARAM_TYPE::STYLE), 4000u);
    // The manager sums all five positions, empty ones as nothing; the view only its own.
    EXPECT_EQ(seat->ParamManager()->GetValue(PARAM_TYPE::VOCAL), 1005u);
    EXPECT_FALSE(seat->ParamManager()->GetParamData(LEFT_FRONT));
    EXPECT_EQ(unit->GetValue(PARAM_TYPE::VOCAL), 1005u);
}

TEST_F(UnitTest, AttackPowerDrawsOnTheAppealsParam) {
    // The rows differ in the param they draw on and in their power: 2 for the style appeal, 1 for
    // the select appeal, 1.5 for number 7.
    LiveAppealTable::LoadFromCsv("3,Style,,1,3,NORMAL,STYLE,2,1000,100,3,[1],,NONE\n"
                                 "5,Select,,1,5,NORMAL,SELECT,1,1000,100,1,[],,NONE\n"
                                 "7,Half,,1,7,NORMAL,STYLE,1.5,1000,100,3,[],,NONE\n"
                                 "8,Nothing,,1,8,NORMAL,NONE,2,1000,100,3,[],,NONE\n"
                                 "9,All,,1,9,NORMAL,ALL,1.3,1000,100,3,[],,NONE\n");
    FakeCard card;
    const auto power = [&](u32 id, ParamData params) {
        card.params = params;
        return LiveUtils::CalcAttackPower(card, *LiveAppealTable::FindAtLiveAppealId(id));
    };
    EXPECT_EQ(power(STYLE_APPEAL, {100, 200, 334}), 668);
    // SELECT takes the mean of all three: 634 / 3 = 211.3, cut to 211.
    EXPECT_EQ(power(SELECT_APPEAL, {100, 200, 334}), 211);
    EXPECT_EQ(power(7, {0, 0, 333}), 499); // 499.5 in float, cut towards zero
    EXPECT_EQ(power(8, {100, 200, 334}), 0);
    // The third of the total is taken first: power times total, then divided, would give 38 and 155.
    EXPECT_EQ(power(9, {30, 30, 30}), 39);
    EXPECT_EQ(power(9, {120, 120, 120}), 156);
}

TEST_F(UnitTest, RateHelpersAndThePositionSum) {
    using namespace LiveUtils;
    // The condition has no effect on any of these: the rate stays at 10000, which is a factor of
    // 1, and the additions stay at 0.
    EXPECT_EQ(ToConditionRate(80), 10000u);
    EXPECT_EQ(GetConditonRate(80), 0u);
    EXPECT_EQ(CalcAddParamFromCondition(500, 80), 0u);
    EXPECT_FLOAT_EQ(ToCorrectionRate(20), 1.2f);
    // (value, percent bonus, value at that bonus, gain)
    const std::tuple<u32, u32, u32, u32> rates[] = {{1000, 20, 1200, 200}, {999, 5, 1048, 49}, {7, 0, 7, 0}};
    // The raised value is cut before the gain is taken from it: 999 at 5 percent is 1048.95, so
    // 1048 and a gain of 49.
    for (const auto& [value, percent, raised, gain] : rates) {
        EXPECT_EQ(GetParamValue(value, ToParamRate(percent)), raised) << value;
        EXPECT_EQ(CalcDiffValue(value, ToParamRate(percent)), gain) << value;
    }

    FakeCard supporter;
    supporter.params = {1004, 9, 0};
    const Ptr<LiveCardData> centre = Card(CENTER, LiveCardType::MAIN),
                            side = Card(LEFT_SIDE, LiveCardType::MAIN);
    const Ptr<LiveCardData> support = Card(CENTER, LiveCardType::SUPPORT, supporter);
    // The centre gets the supporter's fifth and the remainder: 1004 gives 200 + 4, and 9 gives 1 +
    // 4 = 5. The null among the under cards is skipped.
    EXPECT_EQ(CalcPositionParam(*centre, {Card(CENTER, LiveCardType::UNDER), nullptr}, support),
              (ParamData{1000 + 1000 + 204, 2000 + 2000 + 5, 8000}));
    // Any other position gets the bare fifth, 200 and 1. The under cards and the supporter may
    // both be null.
    EXPECT_EQ(CalcPositionFinalParam(*side, nullptr, support), (ParamData{1000 + 200, 2000 + 1, 4000}));
    EXPECT_EQ(CalcPositionFinalParam(*side, nullptr, nullptr), (ParamData{1000, 2000, 4000}));
    EXPECT_EQ(GetAppealEffectDataList(STYLE_APPEAL, centre).Count(), 1);
    // An appeal that is not in the table gives an empty list.
    EXPECT_TRUE(GetAppealEffectDataList(99, centre).empty());
}

TEST_F(UnitTest, CardsMatchTheirCriteriaAndUnitsFindTheirUnderCards) {
    const Ptr<LiveCardData> card = Card(LEFT_FRONT, LiveCardType::UNDER);
    // 0 and NONE are wildcards here, so a card matches them whatever its own value is.
    EXPECT_TRUE(card->EqualsByCharaId(0) && card->EqualsByCharaId(1) && !card->EqualsByCharaId(2));
    EXPECT_TRUE(card->EqualsByUnitId(0) && !card->EqualsByUnitId(2));
    EXPECT_TRUE(card->EqualsByParamType(PARAM_TYPE::NONE) && !card->EqualsByParamType(PARAM_TYPE::DANCE));
    EXPECT_TRUE(card->EqualsByCardType(LiveCardType::UNDER) && !card->EqualsByCardType(LiveCardType::MAIN));

    const auto main = New<FakeCard>(), under = New<FakeCard>();
    under->params = {1, 2, 3};
    under->charaId = 5;
    // The second under card is null and must not shift the third: it stays at the right front,
    // where there is no main card.
    const auto unit =
        SetUpUnit(LiveDataCreator::CreateUnitData(Cards{main, main}, Cards{under, nullptr, under}, nullptr));
    EXPECT_EQ(unit->GetUnderCardList(CENTER).Count(), 1);
    EXPECT_EQ(unit->GetUnderCardList(RIGHT_FRONT).Count(), 1);
    EXPECT_TRUE(unit->GetUnderCardList(LEFT_FRONT).empty());
    EXPECT_EQ(unit->MaxStyle(), 4000u);
    const auto finds = [&](LiveCardType type, u32 charaId) {
        return unit->Find(type, PARAM_TYPE::NONE, 0, charaId).Count();
    };
    // Two main and two under cards; empty places are not counted.
    EXPECT_EQ(finds(LiveCardType::NONE, 0), 4);
    EXPECT_EQ(finds(LiveCardType::UNDER, 0), 2);
    EXPECT_EQ(finds(LiveCardType::NONE, 5), 2);
    EXPECT_EQ(finds(LiveCardType::MAIN, 5), 0);

    // (value, parts, with the remainder, share)
    const std::tuple<u32, u32, bool, u32> shares[] = {
        {1004, 5, false, 200}, {1004, 5, true, 204}, {7, 0, true, 0}};
    // Zero parts give a share of 0, so the caller need not guard the division.
    for (const auto& [value, parts, withRemainder, share] : shares)
        EXPECT_EQ(GetEquallyDividedValue(ParamData{value, 0, 0}, PARAM_TYPE::VOCAL, parts, withRemainder),
                  share);
    // Only the gain is returned: 1000 at 12000 would be 1200, so 200.
    EXPECT_EQ(GetDiffValue(ParamData{0, 1000, 0}, PARAM_TYPE::DANCE, 12000), 200u);
}

TEST_F(UnitTest, ItemsRaiseTheSetupTotalByTheirLastingBuffsAndTheSupporterCountsAtEveryPlace) {
    ItemBuffTable::LoadFromCsv("7,,ALL_PARAM_UP,10,ALWAYS,0\n9,,VOCAL_PARAM_UP,5,ALWAYS,0\n"
                               "8,,VOCAL_PARAM_UP,50,SECOND,30");
    const auto item = [](u32 id) { return New<ItemData>(ItemDataP{.item_id = id}); };
    // The lasting buffs add up to 10 percent for every param and 5 more for vocal, so 15, 10 and
    // 10. Item 8 lasts 30 seconds and is left out.
    const List<Ptr<ItemData>> items{item(7), item(8), item(9)};
    const auto card = New<FakeCard>(), supporter = New<FakeCard>();
    supporter->params = {1004, 0, 0};
    // The result is what the items add, not the unit's total, so it is 0 without items even with a
    // supporter.
    EXPECT_EQ(LiveUtils::CalcAddParamForSetupScene(Cards{card}, {}, supporter, 0, {}), 0);
    // 1000, 2000 and 4000 at 15, 10 and 10 percent; the timed vocal buff does not count.
    EXPECT_EQ(LiveUtils::CalcAddParamForSetupScene(Cards{card}, {}, nullptr, 0, items), 150 + 200 + 400);
    EXPECT_EQ(LiveUtils::CalcAddParamFromItemList(1000, 2000, 4000, items), 150u + 200 + 400);
    // The supporter's fifth at each of the five places, the remainder at the centre: 1204 there, 200
    // elsewhere. The condition changes nothing.
    EXPECT_EQ(LiveUtils::CalcAddParamForSetupScene(Cards{card}, {}, supporter, 80, items),
              180 + 4 * 30 + 200 + 400);
    // A card's values that add up past 32 bits still make their whole gain.
    const auto big = New<FakeCard>();
    // Main and under card together make 2^32 in vocal. A 32-bit sum would wrap to 0 and yield no
    // gain; the full sum gives 644245094.
    big->params = {0x8000'0000u, 0, 0};
    EXPECT_EQ(LiveUtils::CalcAddParamForSetupScene(Cards{big}, Cards{big}, nullptr, 0, items),
              static_cast<int>(u64{0x1'0000'0000} * 15 / 100));
}

TEST(LiveUtils, ACountdownCompletesOnItsLastCallOnly) {
    // (count, calls, updates, completions)
    const std::tuple<int, int, int, int> cases[] = {{3, 2, 2, 0}, {3, 5, 3, 1}, {1, 2, 1, 1}, {0, 2, 1, 1}};
    // The completing call also counts as an update, and calls after it do nothing: five calls on a
    // count of 3 make three updates and one completion. A count of 0 behaves like 1 and completes
    // on the first call.
    for (const auto& [count, calls, updates, completions] : cases) {
        int updated = 0, completed = 0;
        const Action<> countdown = LiveUtils::CallOfCountsFromDelegate(
            count, [&] { ++completed; }, [&] { ++updated; });
        for (int call = 0; call < calls; ++call) countdown();
        EXPECT_EQ(updated, updates) << count << " after " << calls;
        EXPECT_EQ(completed, completions) << count << " after " << calls;
    }

    string trace;
    // The same countdown as a sequence. It yields the steps left, 2 and 1, and the third MoveNext
    // runs the completion and returns false, so no 0 is ever seen.
    MultiTask::Countdown steps = LiveUtils::CallOfCounts(3, [&] { trace += '!'; });
    while (steps.MoveNext()) trace += std::to_string(steps.Current());
    EXPECT_EQ(trace, "21!");
}

// Builds decks from bare appeal ids and prints them back as text, so that a deal or a draw can be
// checked by comparing short strings.
struct DeckTest : RulesTest {
    /// 0 stands for a card without an appeal.
    static Ptr<AppealCardData> MainAppeal(u32 appealId) {
        return AppealCardData::CreateAppealData(Card(CENTER, LiveCardType::MAIN, FakeCard(appealId)));
    }
    /// Unshuffled.
    static AppealDeckData Deck(std::initializer_list<u32> appealIds) {
        return AppealDeckData(Select(appealIds, MainAppeal), nullptr, false);
    }

    // One character per slot, the four hand slots first and the next slot last, with a dash for an
    // empty one. This stays readable only while the appeal ids have a single digit.
    static string Slots(const AppealDeckData& deck) {
        string ids;
        for (const DeckCardType slot : EnumValues<DeckCardType>())
            ids += deck.GetCard(slot) ? std::to_string(deck.GetCard(slot)->AppeaId()) : "-";
        return ids;
    }
};

TEST_F(DeckTest, TheNextCardMovesUpAndDiscardsComeBack) {
    AppealDeckData deck = Deck({1, 2, 3, 4, 5, 6});
    // The next card, 5, takes the place of 2, and 6 moves up from the draw pile into the next
    // slot. The 2 goes to the discards.
    deck.Draw(HAND_02);
    EXPECT_EQ(Slots(deck), "15346");
    // The pile is empty now, so the discards 2 and 1 come back in the order they were played, and
    // 2 becomes the next card.
    deck.Draw(HAND_01);
    EXPECT_EQ(Slots(deck), "65342");
    // The next slot can be played itself: 2 is discarded and 1 follows it.
    deck.Draw(NEXT);
    EXPECT_EQ(Slots(deck), "65341");
}

TEST_F(DeckTest, AShuffleMakesAHundredSwapsWithTheLivesGeneratorAndOnlyWhenOn) {
    // Counts how many numbers were drawn from a generator. A twin with the same seed is moved on
    // one draw at a time until both would give the same number next. This relies on a call to
    // Range using up the same amount whatever its bounds are.
    const auto drawsTaken = [](const RandomGenerator& used, u64 seed) {
        RandomGenerator twin(seed);
        for (int draws = 0; draws < 1000; ++draws) {
            // Both sides are compared on copies, so the comparison advances neither. The wide
            // range makes a match by accident unlikely.
            if (RandomGenerator(used).Range(0, 1 << 30) == RandomGenerator(twin).Range(0, 1 << 30))
                return draws;
            twin.Range(0, 2);
        }
        return -1;
    };
    const auto dice = New<RandomGenerator>(7);
    AppealDeckData six(Select(List<u32>{1, 2, 3, 4, 5, 6}, MainAppeal), dice, true);
    EXPECT_EQ(drawsTaken(*dice, 7), 200); // i and j for each swap
    string dealt = Slots(six);
    // The order is random, so the check is that the five dealt cards are all different and all
    // come from the deck.
    std::ranges::sort(dealt);
    EXPECT_EQ(std::ranges::unique(dealt).begin(), dealt.end());
    EXPECT_EQ(dealt.find_first_not_of("123456"), string::npos);

    const auto refills = New<RandomGenerator>(8);
    AppealDeckData five(Select(List<u32>{1, 2, 3, 4, 5}, MainAppeal), refills, true);
    five.Draw(HAND_01); // the talon runs dry and takes back the one card played
    // 200 draws for the first shuffle and 200 for the refill. The number of swaps does not depend
    // on how many cards come back, even if it is one.
    EXPECT_EQ(drawsTaken(*refills, 8), 400);

    const auto unused = New<RandomGenerator>(9);
    AppealDeckData plain(Select(List<u32>{1, 2, 3, 4, 5}, MainAppeal), unused, false);
    plain.Draw(HAND_01);
    // With shuffling off the generator is left untouched, both at the deal and at the refill that
    // this draw causes.
    EXPECT_EQ(drawsTaken(*unused, 9), 0);
}

TEST_F(DeckTest, ASmallHandStaysAndACardWithoutAnAppealJamsNothing) {
    AppealDeckData small = Deck({1, 2, 3});
    // With three cards the next slot is empty, so there is nothing to move up. Draw then returns
    // null and leaves the hand as it is, instead of opening a gap.
    for (const DeckCardType slot : {HAND_01, HAND_02, HAND_03, HAND_04}) EXPECT_FALSE(small.Draw(slot));
    EXPECT_EQ(Slots(small), "123--");
    // The 0 is left out when the deck is built, so 5 moves up into the next slot.
    EXPECT_EQ(Slots(Deck({1, 2, 3, 4, 0, 5})), "12345");
}

TEST_F(DeckTest, AFilterChoosesTheDeckAndTheDealCountsWhatItFilled) {
    // (filter's appeal ids, slots after the deal, cards dealt)
    const std::tuple<std::set<u32>, string, int> cases[] = {
        {{1, 2, 3, 4, 5, 6}, "12345", 5}, {{2, 4, 6}, "246--", 3}, {{}, "-----", 0}};
    for (const auto& [accepted, slots, dealt] : cases) {
        const AppealDeckData deck(
            Select(List<u32>{1, 2, 3, 4, 5, 6}, MainAppeal), nullptr, false,
            [&](const Ptr<AppealCardData>& card) { return accepted.contains(card->AppeaId()); });
        EXPECT_EQ(Slots(deck), slots);
        EXPECT_EQ(deck.NumberOfCard(), dealt);
        // One entry per dealt card, each starting at zero; empty slots have none.
        EXPECT_EQ(deck.ChargeProgress(), List<float>(dealt, 0.0f));
        EXPECT_EQ(deck.AppealList().Count(), int(accepted.size()));
        // The hand has four entries even if some of them are empty.
        EXPECT_EQ(deck.Hand().Count(), 4);
    }

    // Dealing again adds the cards to what is left to draw, and keeps the discards.
    AppealDeckData again = Deck({1, 2, 3, 4, 5, 6});
    // The 6 was still waiting in the pile, so it comes first and the six cards follow it.
    again.Init(false);
    EXPECT_EQ(Slots(again), "61234");
    again = Deck({1, 2, 3, 4, 5, 6});
    // This empties the pile and leaves 1 in the discards. Discards return only once a card is
    // needed and the pile is empty, so the new deal starts with the fresh cards and not with the
    // old 1.
    again.Draw(HAND_01);
    again.Init(false);
    EXPECT_EQ(Slots(again), "12345");
    // The first hand slot becomes 5, then 6, then 1. The second draw finds the pile empty and
    // takes back 1, 1 and 5, which puts one 1 in the hand and the other in the next slot.
    for (int draw = 0; draw < 3; ++draw) again.Draw(HAND_01);
    EXPECT_EQ(Slots(again), "12341"); // the first 1 played came back before the second

    const AppealDeckData deck = Deck({1, 2, 3});
    EXPECT_TRUE(deck.IsInvalidShuffle());
    EXPECT_EQ(
        deck.Find([](const Ptr<AppealCardData>& card) { return card->ConsumptionAp() == 3; })->AppeaId(),
        VOCAL_APPEAL);
    EXPECT_FALSE(deck.Find([](const Ptr<AppealCardData>&) { return false; }));
}

TEST_F(DeckTest, FiveCardsBringThePlayedOneStraightBack) {
    AppealDeckData deck = Deck({1, 2, 3, 4, 5});
    // Draw returns the card that came into the hand, 5, and not the 3 that was played. The 3 is
    // the only discard, so it comes straight back as the next card.
    EXPECT_EQ(deck.Draw(HAND_03)->AppeaId(), 5u);
    EXPECT_EQ(Slots(deck), "12543");

    // The owner is a main card here; it is the creating function, not the card's type, that makes
    // this an under appeal.
    const Ptr<AppealCardData> under =
        AppealCardData::CreateUnderAppealData(Card(LEFT_FRONT, LiveCardType::MAIN, FakeCard(DANCE_APPEAL)));
    EXPECT_TRUE(under->IsUnder());
    EXPECT_EQ(under->PositionType(), LEFT_FRONT);
    EXPECT_EQ(under->EffectiveVal(), 2);
    EXPECT_EQ(under->StunValue(), 1000u);
    // An appeal id without a row gives null and no half-filled card.
    EXPECT_FALSE(AppealCardData::CreateCard(under->Owner(), CENTER, 99, false, false, false));

    // The special appeals of a unit: its main position's, another position's, and the supporter's.
    const auto card = New<FakeCard>();
    const auto unit = LiveDataCreator::CreateUnitData(Cards{card, card}, {}, card);
    const Ptr<AppealCardData> special = AppealCardData::CreateSpAppealData(*unit);
    // Stops the test here if there is no card, since the lines below use it without asking.
    ASSERT_TRUE(special);
    EXPECT_TRUE(special->IsSpAppeal() && !special->IsSupport());
    EXPECT_EQ(special->PositionType(), CENTER);
    EXPECT_EQ(AppealCardData::CreateSpAppealData(*unit, LEFT_FRONT)->PositionType(), LEFT_FRONT);
    // Nobody stands at the right side, so there is no special appeal to make.
    EXPECT_FALSE(AppealCardData::CreateSpAppealData(*unit, RIGHT_SIDE));
    const Ptr<AppealCardData> support = AppealCardData::CreateSupportAppealData(*unit);
    ASSERT_TRUE(support);
    EXPECT_TRUE(support->IsSpAppeal() && support->IsSupport());
    // The supporter has no place of her own among the five, so the position for the model is NONE.
    EXPECT_EQ(support->GetAppealModelPosition(), POSITION_TYPE::NONE);
    EXPECT_FALSE(AppealCardData::CreateSupportAppealData(*LiveDataCreator::CreateUnitData(Cards{card}, {})));
}

} // namespace
} // namespace kelm::test
