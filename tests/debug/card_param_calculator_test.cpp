/*
 * Builds the debug report on the centre card and looks for its rates and card values. ReportWith
 * prepares the level table, the card's abilities and their master rows, then returns the report
 * text; the tests compare it with values read from the same card. Rates are in ten-thousandths, so
 * 10000 leaves a value as it is.
 */
#include "debug/card_param_calculator.h"
#include "support/player_test.h"
#include "userdata/cards/ability_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

namespace {

class CardParamCalculatorTest : public OfflinePlayerTest {
protected:
    /// The report on the centre card with two vocal abilities of these values, and one that is not always on.
    static string ReportWith(u32 first, u32 second) {
        AbilityLevelTableTable::LoadFromCsv(fmt::format("1,1,{},0,0\n2,1,{},0,0\n", first, second));
        const Ptr<CardData> card = MngDeckData::CenterCardData();
        card->SetAbility(1, 2, 3, 0);
        for (const Ptr<AbilityData>& ability : card->AbilityListWithoutNull()) {
            ability->Data().ability_level = 1;
            AbilityMst& row = *ability->Mst();
            row.m_skillEffect = {SKILL_EFFECT::VOCAL_PARAM_UPDOWN};
            // Ability 3 shares table 2 with ability 2, so its rate would show if it were counted:
            // the report on 11000 and 12000 would say 15000 instead of 13000.
            row.m_abilityLevelTableId = {std::min(row.AbilityId(), 2u)};
            row.m_skillTriggerType =
                row.AbilityId() == 3 ? SKILL_TRIGGER_TYPE::BETWEEN_TIME_PARAM : SKILL_TRIGGER_TYPE::ALWAYS;
        }
        return DebugCardParamCalculator::CreateReport(*card);
    }
};

TEST_F(CardParamCalculatorTest, AlwaysOnEffectsAddUpAndStopAtZero) {
    const string raised = ReportWith(11000, 12000);
    const u32 vocal = MngDeckData::CenterCardData()->Vocal();
    // Each effect adds its distance from 10000: 10000 + 1000 + 2000 = 13000.
    EXPECT_NE(raised.find("Vocal : 13000 / Dance : 10000 / Style : 10000"), string::npos) << raised;
    EXPECT_NE(raised.find(fmt::format("適用後 Vocal : {} /", vocal * 13 / 10)), string::npos) << raised;
    // These effects lie 8000 and 7000 below 10000, which would make the rate -5000; it stops at 0,
    // and the value with it.
    EXPECT_NE(ReportWith(2000, 3000).find("適用後 Vocal : 0 /"), string::npos);
}

TEST_F(CardParamCalculatorTest, OneEffectSetsTheRateAndOnlyAlwaysOnAbilitiesCount) {
    const string report = ReportWith(5000, 10000);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    // The first effect takes 5000 off and the second, at 10000, adds nothing, which leaves half
    // the value.
    EXPECT_NE(report.find("Vocal : 5000 / Dance : 10000 / Style : 10000"), string::npos) << report;
    EXPECT_NE(report.find(fmt::format("適用後 Vocal : {} /", card->Vocal() / 2)), string::npos) << report;
    // The third ability fires only between times: it is listed, and changes nothing.
    const PtrList<AbilityData> abilities = card->AbilityListWithoutNull();
    ASSERT_EQ(abilities.size(), 3u);
    EXPECT_NE(report.find(
                  fmt::format("「{}(Lv1)」{}\n", abilities[2]->AbilityName(), abilities[2]->AbilityDetail())),
              string::npos)
        << report;
}

TEST_F(CardParamCalculatorTest, ACardWithoutAbilitiesKeepsItsValuesAndHasNoRates) {
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    // Zero in all four places leaves the card without abilities; the report then prints a notice
    // in place of the list.
    card->SetAbility(0, 0, 0, 0);
    const string values =
        fmt::format("Vocal : {} / Dance : {} / Style : {}\n", card->Vocal(), card->Dance(), card->Style());
    EXPECT_EQ(DebugCardParamCalculator::CreateReport(*card),
              "\n【アビリティ適用後カード能力値】----------------------------------------------\n\n"
              "■適用アビリティ一覧\nアビリティ未設定\n※発動条件が「常時」のアビリティのみ適用されます\n\n"
              "■カード能力値\n適用前 " +
                  values + "適用後 " + values + "※計算式 : 能力値 * 補正値 / 10000\n");
}

} // namespace

} // namespace kelm
