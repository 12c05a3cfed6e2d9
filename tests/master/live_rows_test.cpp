/*
 * Checks rows of the live, AI and stage master tables, and the text helpers of the enums those
 * rows use. A table test feeds CSV text to a table's static LoadFromCsv, fetches a row through
 * First or a finder, and compares what the getters return. The loaded rows are state shared by the
 * whole table type, so a load has to come before the lookups that rely on it. The enum test needs
 * no table and calls the helpers directly. Much of the ground covered is fallback: empty cells,
 * unknown text, unknown ids and values outside an enum.
 */
#include "core/enums/ai_appeal_first_priority_type.h"
#include "core/enums/ai_appeal_second_priority_type.h"
#include "core/enums/ai_sp_appeal_trigger_type.h"
#include "core/enums/ai_target_priority_type.h"
#include "core/enums/ai_target_select_trigger_type.h"
#include "core/enums/stage_effect_type.h"
#include "master/live/ai_setting.h"
#include "master/live/live_appeal.h"
#include "master/live/live_setting.h"
#include "master/live/stage.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(LiveSetting, TheLastThresholdReachedBeforeTheFirstGreaterOneGivesTheCorrection) {
    struct Case {
        const char* row;
        u32 voltage;
        int step;
        float correction;
    };
    // The step is the index of the last threshold passed before the walk meets one greater than
    // the voltage, and -1 if the first is already greater. With 100/50/200 and 120, the walk
    // passes 100 and 50 and stops at 200, so step 1 gives 2.0. A step of -1, or one past the end
    // of the corrections, gives the neutral factor 1.0. The voltage 4000000000 does not fit a
    // signed 32-bit integer, so the comparison has to stay unsigned.
    const Case cases[] = {
        {"1,[0/100/200],[1.0/1.2/1.5]", 0, 0, 1.0f},
        {"1,[0/100/200],[1.0/1.2/1.5]", 99, 0, 1.0f},
        {"1,[0/100/200],[1.0/1.2/1.5]", 100, 1, 1.2f},
        {"1,[0/100/200],[1.0/1.2/1.5]", 199, 1, 1.2f},
        {"1,[0/100/200],[1.0/1.2/1.5]", 200, 2, 1.5f},
        {"1,[0/100/200],[1.0/1.2/1.5]", 4000000000u, 2, 1.5f},
        {"1,[100/200],[1.0/1.2]", 50, -1, 1.0f},        // below the first threshold
        {"1,[0/100/200],[1.0/1.2]", 250, 2, 1.0f},      // a step without a correction
        {"1,[100/50/200],[1.0/2.0/3.0]", 120, 1, 2.0f}, // the walk stops at 200
        {"1,[100/50/200],[1.0/2.0/3.0]", 70, -1, 1.0f}, // and here at 100 already
        {"1,,[1.5]", 70, -1, 1.0f},                     // no thresholds
    };
    for (const Case& each : cases) {
        // Loading replaces the rows of the previous case; if it appended them, First would keep
        // returning the first case's row.
        LiveSettingTable::LoadFromCsv(each.row);
        const LiveSettingMst& setting = *LiveSettingTable::First();
        EXPECT_EQ(setting.GetVoltageCorrectionValueIndex(each.voltage), each.step)
            << each.row << " " << each.voltage;
        EXPECT_EQ(setting.GetVoltageCorrectionValue(each.voltage), each.correction)
            << each.row << " " << each.voltage;
    }
}

TEST(LiveSetting, AnEmptyRowCorrectsNothingAndAnUnknownIdFindsNoRow) {
    const LiveSettingMst empty;
    for (const u32 voltage : {0u, 500u}) EXPECT_EQ(empty.GetVoltageCorrectionValue(voltage), 1.0f);
    EXPECT_EQ(empty.GetCallAddApValue(TimingResult::Invalid), 0.0f);
    EXPECT_EQ(empty.VocalCorrectionValue() + empty.EnableVoltageGaugeRange() + empty.VoltageBaseCoefficient(),
              0.0f);

    // The six empty cells after the id keep 9000 in the eighth column; dropping a comma would
    // shift all the rates by one getter.
    LiveSettingTable::LoadFromCsv("1,,,,,,,9000,11000,12000,40,5");
    const LiveSettingMst& rates = *LiveSettingTable::First();
    EXPECT_EQ(
        std::tuple(rates.VocalCorrectionValue(), rates.DanceCorrectionValue(), rates.StyleCorrectionValue()),
        std::tuple(9000u, 11000u, 12000u));
    EXPECT_EQ(std::pair(rates.EnableVoltageGaugeRange(), rates.VoltageBaseCoefficient()),
              std::pair(40.0f, 5.0f));

    // Row 5 has no lists, so at voltage 0 it must give 1.0, whereas row 4 would give 2.0. That
    // difference shows which row the finder picked. Id 9 is in neither row: the plain finder
    // yields a null result, while FindOrFirst falls back to row 4.
    LiveSettingTable::LoadFromCsv("4,[0],[2]\n5");
    EXPECT_FALSE(LiveSettingTable::FindAtSettingId(9));
    EXPECT_EQ(LiveSettingTable::FindOrFirst(&LiveSettingMst::SettingId, 9)->SettingId(), 4u);
    EXPECT_EQ(LiveSettingTable::FindAtSettingId(5)->GetVoltageCorrectionValue(0), 1.0f);
}

TEST(LiveAppealEffect, ItsColumnsReadAnyLetterCaseWhileFromStringDoesNot) {
    // Id 3 appears twice on purpose. The single-row finder must return the earlier row, as the
    // later one would read NONE, while FindAllAtEffectId returns both.
    LiveAppealEffectTable::LoadFromCsv("3,ap_recovery,3,OUR,player,next_appeal,0,Heals,BUFF\n"
                                       "3,NONE\n"
                                       "4,,,,,,,,");
    const LiveAppealEffectMst& heal = *LiveAppealEffectTable::FindAtEffectId(3);
    EXPECT_EQ(heal.AppealEffect(), APPEAL_EFFECT::AP_RECOVERY) << "the first row of the id";
    EXPECT_EQ(heal.EffectRange(), APPEAL_EFFECT_RANGE::PLAYER);
    EXPECT_EQ(heal.EndTrigger(), APPEAL_EFFECT_END_TRIGGER::NEXT_APPEAL);
    // FromString matches case exactly, so the lower-case cell that the getter above accepted falls
    // back to NONE here. Code that reads cells cannot hand their raw text to FromString and keep
    // this tolerance.
    EXPECT_EQ(AppealEffectEndTriggerUtils::FromString("next_appeal"), APPEAL_EFFECT_END_TRIGGER::NONE);
    EXPECT_EQ(LiveAppealEffectTable::FindAllAtEffectId(3).Count(), 2);
    // Free text, unlike the enum cells, is looked up with its letter case intact.
    EXPECT_TRUE(LiveAppealEffectTable::FindAtEffectDetail("Heals"));
    EXPECT_FALSE(LiveAppealEffectTable::FindAtEffectDetail("heals"));

    const LiveAppealEffectMst& blank = *LiveAppealEffectTable::FindAtEffectId(4);
    EXPECT_EQ(std::tuple(blank.AppealEffect(), blank.EffectValue(), blank.EffectTarget(), blank.EffectRange(),
                         blank.EndTrigger(), blank.EffectDetail(), blank.EffectCategory()),
              std::tuple(APPEAL_EFFECT::NONE, 0u, APPEAL_EFFECT_TARGET::NONE, APPEAL_EFFECT_RANGE::NONE,
                         APPEAL_EFFECT_END_TRIGGER::NONE, string(), EFFECT_CATEGORY_TYPE::NONE));
}

TEST(LiveEnums, HelpersNameTheMembersAndGiveValueZeroForAnyOtherText) {
    using First = AiAppealFirstPriorityTypeUtils;
    // Casting to int lets results of different enum types share one array. Zero is not proof of a
    // failed parse: in enums without a NONE member it is also an ordinary value, so callers cannot
    // tell the two apart.
    const std::pair<int, int> parsed[] = {
        {int(First::FromString("HIGH_MOST_AP")), 1},
        {int(First::FromString("high_most_ap")), 0},
        {int(First::FromString("SIZEOF")), 0},
        {int(AiSpAppealTriggerTypeUtils::FromString("NOT_USE")), 6},
        {int(AiSpAppealTriggerTypeUtils::FromString("")), 0},
        {int(AiAppealSecondPriorityTypeUtils::FromString("STYLE")), 4},
        {int(AiTargetSelectTriggerTypeUtils::FromString("RANDOM_TIMER")), 2},
        {int(AiTargetPriorityTypeUtils::FromString("Order")), 0},
        {int(AppealEffectEndTriggerUtils::FromString("TIMER")), 2},
        {int(AppealEffectEndTriggerUtils::FromString("SIZEOF")), 0},
        {int(StageScaleTypeUtils::FromString("MIDDLE")), 1},
        {int(StageScaleTypeUtils::FromString("middle")), 0},
        {int(StageScaleTypeUtils::FromString("SIZEOF")), 0},
        {int(StageEffectTypeUtils::FromString("JET")), 3},
        {int(StageEffectTypeUtils::FromString("Jet")), 0},
    };
    // Both sides are bare numbers, so the index in the message is what identifies a failing entry.
    for (size_t i = 0; i < std::size(parsed); ++i)
        EXPECT_EQ(parsed[i].first, parsed[i].second) << "case " << i;

    // For a value that is no real member, ToLower returns "_ERROR" while ToUpper and ToComment
    // return an empty string. Code testing for a bad value must therefore know which helper
    // produced the text.
    const std::pair<string, string> named[] = {
        {First::ToLower(AI_APPEAL_FIRST_PRIORITY_TYPE::LOSE_VOLTEGE), "lose_voltege"},
        {First::ToComment(AI_APPEAL_FIRST_PRIORITY_TYPE::RIGHT_TO_LEFT), "右から左へ"},
        {First::ToLower(First::ToObject(7)), "_ERROR"}, // SIZEOF
        {First::ToUpper(First::ToObject(7)), ""},
        {First::ToComment(First::ToObject(7)), ""},
        {AiSpAppealTriggerTypeUtils::ToLower(AI_SP_APPEAL_TRIGGER_TYPE::TEN_SEC_BEFORE_END),
         "ten_sec_before_end"},
        {AiTargetPriorityTypeUtils::ToComment(AI_TARGET_PRIORITY_TYPE::ORDER), "順番"},
        {AppealEffectEndTriggerUtils::ToComment(APPEAL_EFFECT_END_TRIGGER::TIMER), "時間経過"},
        {AppealEffectEndTriggerUtils::ToLower(APPEAL_EFFECT_END_TRIGGER::NEXT_APPEAL), "next_appeal"},
        {AppealEffectEndTriggerUtils::ToUpper(AppealEffectEndTriggerUtils::ToObject(4)), ""},
        {AppealEffectEndTriggerUtils::ToLower(AppealEffectEndTriggerUtils::ToObject(4)), "_ERROR"},
        {StageScaleTypeUtils::ToComment(STAGE_SCALE_TYPE::LARGE), "大"},
        {StageEffectTypeUtils::ToComment(STAGE_EFFECT_TYPE::FLOOR), "床"},
        {StageEffectTypeUtils::ToComment(StageEffectTypeUtils::ToObject(4)), ""},
        // 3 is the effect category's count, and no value.
        {EffectCategoryTypeUtils::ToUpper(EffectCategoryTypeUtils::ToObject(3)), ""},
        {EffectCategoryTypeUtils::ToLower(EffectCategoryTypeUtils::ToObject(3)), "_ERROR"},
        {EffectCategoryTypeUtils::ToComment(EFFECT_CATEGORY_TYPE::DEBUFF), "デバフ効果"},
        {EffectCategoryTypeUtils::ToComment(EffectCategoryTypeUtils::ToObject(3)), ""},
    };
    for (const auto& [text, expected] : named) EXPECT_EQ(text, expected);

    // Without a NONE member nothing is left out.
    EXPECT_EQ(AiTargetSelectTriggerTypeUtils::ListWithoutNone(), AiTargetSelectTriggerTypeUtils::List());
    EXPECT_EQ(AiAppealSecondPriorityTypeUtils::List().Count(), 6);
    // The three are NONE, BUFF and DEBUFF; the count member SIZEOF is not listed, nor can it be
    // parsed by name, as the next check shows.
    EXPECT_EQ(EffectCategoryTypeUtils::List().Count(), 3);
    EXPECT_EQ(EffectCategoryTypeUtils::FromString("SIZEOF"), EFFECT_CATEGORY_TYPE::NONE);
    EXPECT_EQ(EffectCategoryTypeUtils::FromString("buff"), EFFECT_CATEGORY_TYPE::NONE);
    EXPECT_EQ(StageScaleTypeUtils::ListWithoutNone().Count(), 3);
    // The parentheses around the braced list are required: the preprocessor does not treat braces
    // as grouping, so the commas inside would otherwise split it into extra macro arguments.
    EXPECT_EQ(StageEffectTypeUtils::ListWithoutNone(),
              (List<STAGE_EFFECT_TYPE>{STAGE_EFFECT_TYPE::CEILING, STAGE_EFFECT_TYPE::FLOOR,
                                       STAGE_EFFECT_TYPE::JET}));
    EXPECT_EQ(AppealEffectEndTriggerUtils::ListWithoutNone().front(), APPEAL_EFFECT_END_TRIGGER::PROMPT);
    // Comparing addresses pins down that repeated calls return a reference to one shared list
    // instead of building a new one.
    EXPECT_EQ(&AppealEffectEndTriggerUtils::ListWithoutNone(),
              &AppealEffectEndTriggerUtils::ListWithoutNone());
}

TEST(AiSetting, AnEmptyIdCellIsIdZeroAndEnumCellsDefaultToValueZero) {
    // The second row starts with an empty cell, which makes its id 0. Its first priority is empty
    // and its second is the unknown text "x", so both ways of falling back to value zero are
    // exercised.
    AiSettingTable::LoadFromCsv("7,WIN\n,not_use,,x,TIMER,3,,1.5");
    const AiSettingMst& zero = *AiSettingTable::FindAtAiSettingId(0);
    EXPECT_EQ(zero.SpAppealTrigger(), AI_SP_APPEAL_TRIGGER_TYPE::NOT_USE);
    EXPECT_EQ(zero.AppealFirstPriority(), AI_APPEAL_FIRST_PRIORITY_TYPE::LOW_MOST_AP);
    EXPECT_EQ(zero.AppealSecondPriority(), AI_APPEAL_SECOND_PRIORITY_TYPE::RIGHT_MOST);
    EXPECT_EQ(zero.TargetSelectTriggerParam(), 3);
    EXPECT_EQ(zero.BaseWaitTime(), 1.5f);
    // Exact float lookup is dependable here because 1.5 has an exact binary form. Both finders
    // must arrive at the same row, not merely at equal ones.
    EXPECT_EQ(AiSettingTable::FindAtBaseWaitTime(1.5f), AiSettingTable::FindAtAiSettingId(0));
}

TEST(Stage, NamesItsPreviewOnceAndReadsItsSizeInAnyLetterCase) {
    StageTable::LoadFromCsv("1,Hall,,large,3,4,hall,2\n2,,,HUGE");
    const StageMst& hall = *StageTable::First();
    EXPECT_EQ(hall.StageScaleType(), STAGE_SCALE_TYPE::LARGE);
    EXPECT_EQ(hall.Id(), 1u);
    // The file name takes the lower-case "hall" found in the seventh cell, not the display text
    // "Hall" from the second.
    EXPECT_EQ(hall.CapturePath(), "Textures/StageCapture/hall.png");
    // Equal addresses mean the path is kept and handed out by reference, so a second call does not
    // create another string.
    EXPECT_EQ(&hall.CapturePath(), &hall.CapturePath());
    // HUGE names no member, so the scale falls back to value zero, which is SMALL.
    EXPECT_EQ(StageTable::FindAtStageId(2)->StageScaleType(), STAGE_SCALE_TYPE::SMALL);
    // Row 2 ends before the flag column, so its missing cell must not match 2.
    EXPECT_EQ(StageTable::FindAllAtDisableMusicLightFlag(2).Count(), 1);
}

} // namespace
} // namespace kelm
