/*
 * Pins the names, comments, numbers and lists of many enum helper classes against literal rows,
 * then the small mappings built on those enums. ExpectNamed turns a number into a value, compares
 * its three texts and reads the upper-case name back, so one row covers both directions. The later
 * tests look at failed look-ups, list contents, the comparers, and conversions to currency,
 * damage, label colour, sort position and system text key. Helpers differ in what they give for an
 * unknown number, so the rows have to record it per enum.
 */
#include "core/enums/appeal_effect.h"
#include "core/enums/appeal_effect_range.h"
#include "core/enums/appeal_effect_target.h"
#include "core/enums/appeal_type.h"
#include "core/enums/area_status.h"
#include "core/enums/banner_type.h"
#include "core/enums/billing_action_id.h"
#include "core/enums/billing_type.h"
#include "core/enums/consume_type.h"
#include "core/enums/cyalume_behavior_type.h"
#include "core/enums/damage_type.h"
#include "core/enums/device_type.h"
#include "core/enums/direction_type.h"
#include "core/enums/face_blush_type.h"
#include "core/enums/friend_search_type.h"
#include "core/enums/friend_status.h"
#include "core/enums/live_result_type.h"
#include "core/enums/live_type.h"
#include "core/enums/motion_type.h"
#include "core/enums/quest_condition_type.h"
#include "core/enums/quest_difficult_type.h"
#include "core/enums/quest_mission_type.h"
#include "core/enums/quest_param_bonus_type.h"
#include "core/enums/reward_type.h"
#include "core/enums/skirt_shadow_type.h"
#include "core/enums/success_type.h"
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// Number, upper and lower name and comment, as each enum's helpers give them; an empty upper name marks a
// number that is no member.
struct Named {
    int number;
    string upper, lower, comment;
};

// Utils cannot be deduced from the rows and is named at each call. A braced row converts straight
// to Named, which keeps the tables short.
template <class Utils>
void ExpectNamed(std::initializer_list<Named> cases) {
    for (const Named& each : cases) {
        // ToObject also takes numbers without a member, which is how the rows for unknown numbers
        // reach the three text functions.
        const auto value = Utils::ToObject(each.number);
        EXPECT_EQ(Utils::ToUpper(value), each.upper) << each.number;
        EXPECT_EQ(Utils::ToLower(value), each.lower) << each.number;
        EXPECT_EQ(Utils::ToComment(value), each.comment) << each.number;
        // A number without a member has no name to read back, so the round trip is skipped for it.
        if (!each.upper.empty()) {
            // Reading back also catches two members that share a name, which the text comparisons
            // alone would let through.
            EXPECT_EQ(Utils::FromString(each.upper), value) << each.upper;
        }
    }
}

TEST(EnumHelpers, NameAndCommentEachValueAsTheTablesSay) {
    ExpectNamed<AppealEffectRangeUtils>(
        {{2, "DECK_CARD", "deck_card", "デッキ"}, {6, "ALL", "all", "オール"}});
    ExpectNamed<AppealEffectTargetUtils>({{3, "SELF", "self", "使用者"}});
    // Picks both ends and some long names between them. The last member is 51, so 52 is the first
    // number past the members and gives the _ERROR marker.
    ExpectNamed<AppealEffectUtils>({
        {0, "NONE", "none", "無し"},
        {2, "VOCAL_PARAM_UP", "vocal_param_up", "ボーカル能力値UP"},
        {15, "LIVE_APPEAL_DANCE_POWER_DOWN", "live_appeal_dance_power_down", "ライブアピールダンス威力DOWN"},
        {44, "TARGET_APPEAL_CHARGE_STYLE_VALUE_UP", "target_appeal_charge_style_value_up",
         "TAスタイルチャージ値UP"},
        {45, "ALL_VOLTAGE_GAUGE_VALUE_CHANGE", "all_voltage_gauge_value_change", "全ボルテージ変動"},
        {51, "NOT_DECREASE_FOR_CHARGE_VALUE", "not_decrease_for_charge_value", "TAチャージ値を減少させない"},
        {52, "", "_ERROR", ""},
    });
    ExpectNamed<AppealTypeUtils>({{1, "SPECIAL", "special", "スペシャルアピール"}, {2, "", "_ERROR", ""}});
    // NONE is a member with a name but without a comment, unlike the NONE of AppealEffect.
    ExpectNamed<AreaStatusUtils>({{0, "NONE", "none", ""}, {3, "HIDE", "hide", "非表示"}});
    ExpectNamed<BannerTypeUtils>({{4, "WEB_VIEW", "web_view", "ゲーム内ブラウザ"}});
    // The lower-case text for the unknown number 7 is empty here and not _ERROR. Code that looks
    // for the marker gets no sign from this enum.
    ExpectNamed<BillingActionIdUtils>({{1, "ADDITION_MAX_CARD", "addition_max_card", "カード枠追加"},
                                       {6, "BUY_BLACK_TICKET", "buy_black_ticket", "ブラックチケット購入"},
                                       {7, "", "", ""}});
    // Unknown numbers give three empty texts here as well, as 3 shows.
    ExpectNamed<BillingTypeUtils>({{0, "NONE", "none", "不明"},
                                   {1, "PAID", "paid", "有償"},
                                   {2, "FREE", "free", "無償"},
                                   {3, "", "", ""}});
    ExpectNamed<ConsumeTypeUtils>({{4, "BILLING_PAY", "billing_pay", "課金通貨(有償限定)"}});
    // The upper-case name is the identifier as spelt, digits included, and the lower-case one is
    // the same text folded: ENDKECAK has no underscore in either.
    ExpectNamed<CyalumeBehaviorTypeUtils>(
        {{6, "WHO2", "who2", "フフー！"}, {8, "ENDKECAK", "endkecak", "ケチャ終わり"}});
    ExpectNamed<DirectionTypeUtils>({{1, "LEFT", "left", "左"}});
    ExpectNamed<FaceBlushTypeUtils>({{1, "SHY", "shy", "赤面しやすい"}});
    ExpectNamed<FriendSearchTypeUtils>(
        {{2, "SAME_PRODUCER_LEVEL", "same_producer_level", "同じくらいのプロデューサーレベル"}});
    ExpectNamed<LiveResultTypeUtils>({{0, "NONE", "none", "なし"},
                                      {2, "LOSE", "lose", "敗北"},
                                      {3, "DRAW", "draw", "引き分け"},
                                      {4, "", "_ERROR", ""}});
    ExpectNamed<LiveTypeUtils>({{1, "PRODUCE", "produce", "プロデュース"},
                                {4, "COOP", "coop", "協力"},
                                {6, "EVENT", "event", "イベント"},
                                {7, "", "_ERROR", ""}});
    // Value 0 is the ordinary member TPOSE here, so 0 cannot be read as "no motion".
    ExpectNamed<MotionTypeUtils>({{0, "TPOSE", "tpose", "Tポーズ"},
                                  {2, "APPEAL_RESULT_OTHER", "appeal_result_other",
                                   "アピール結果決めポーズ（アピール出したキャラ以外）"},
                                  {10, "STAGE_EFFECT", "stage_effect", "ステージエフェクト"}});
    ExpectNamed<QuestConditionTypeUtils>({{3, "RED", "red", "赤"}, {4, "", "_ERROR", ""}});
    // Both 6, directly after the last member, and 9, further out, are unknown. A check against the
    // count alone for equality would let 9 through.
    ExpectNamed<QuestParamBonusTypeUtils>({{0, "NONE", "none", "不明"},
                                           {2, "YELLOW", "yellow", "黄"},
                                           {4, "AQUA", "aqua", "水"},
                                           {6, "", "_ERROR", ""},
                                           {9, "", "_ERROR", ""}});
    // The enum has three members, so 7 lies well past the end.
    ExpectNamed<QuestDifficultTypeUtils>({{1, "NORMAL", "normal", "中級"}, {7, "", "_ERROR", ""}});
    ExpectNamed<SkirtShadowTypeUtils>({{1, "SHORT", "short", "短めスカート"}});
    // The -1 row covers the lower end: a negative number must not be used as an index into the
    // names.
    ExpectNamed<SuccessTypeUtils>(
        {{3, "GREAT", "great", "大成功"}, {4, "", "_ERROR", ""}, {-1, "", "_ERROR", ""}});
}

TEST(EnumHelpers, ReadOnlyExactNamesAndListEveryMember) {
    // Value 0 is the first member where there is no NONE; letter case counts.
    EXPECT_EQ(CyalumeBehaviorTypeUtils::FromString("KECAK!"), CYALUME_BEHAVIOR_TYPE::HIGHER_FAST);
    // The wrong case does not fail loudly but yields EDITOR, which is a device type of its own.
    EXPECT_EQ(DeviceTypeUtils::FromString("ios"), DEVICE_TYPE::EDITOR);
    EXPECT_EQ(DeviceTypeUtils::FromString("IOS"), DEVICE_TYPE::IOS);
    // Digits are not converted to a number: "1" is looked up as a name, found nowhere, and gives
    // NONE.
    EXPECT_EQ(SuccessTypeUtils::FromString("1"), SUCCESS_TYPE::NONE);
    // The fallback is EASY, so a misspelt difficulty cannot be told from a real "EASY" by the
    // result.
    EXPECT_EQ(QuestDifficultTypeUtils::FromString("hard"), QUEST_DIFFICULT_TYPE::EASY);
    EXPECT_EQ(QuestDifficultTypeUtils::FromString("HARD"), QUEST_DIFFICULT_TYPE::HARD);
    EXPECT_EQ(QuestConditionTypeUtils::FromString("SIZEOF"), QUEST_CONDITION_TYPE::NONE);
    EXPECT_EQ(QuestParamBonusTypeUtils::FromString("AQUA"), QUEST_PARAM_BONUS_TYPE::AQUA);
    EXPECT_EQ(QuestParamBonusTypeUtils::FromString("aqua"), QUEST_PARAM_BONUS_TYPE::NONE);
    EXPECT_EQ(QuestParamBonusTypeUtils::ListWithoutNone().front(), QUEST_PARAM_BONUS_TYPE::RED);
    // NONE and the five colours; SIZEOF is not among them.
    EXPECT_EQ(QuestParamBonusTypeUtils::List().Count(), 6);
    EXPECT_EQ(LiveResultTypeUtils::FromString("win"), LIVE_RESULT_TYPE::NONE);
    EXPECT_EQ(LiveResultTypeUtils::FromString("WIN"), LIVE_RESULT_TYPE::WIN);
    EXPECT_EQ(LiveTypeUtils::FromString("produce"), LIVE_TYPE::NONE);
    EXPECT_EQ(LiveTypeUtils::FromString("PRODUCE"), LIVE_TYPE::PRODUCE);
    EXPECT_EQ(BillingActionIdUtils::FromString("ADDITION_MAX_CARD"), BILLING_ACTION_ID::ADDITION_MAX_CARD);
    EXPECT_EQ(BillingActionIdUtils::FromString("addition_max_card"), BILLING_ACTION_ID::NONE);
    EXPECT_EQ(BillingActionIdUtils::FromString("SIZEOF"), BILLING_ACTION_ID::NONE);
    EXPECT_EQ(BillingTypeUtils::FromString("FREE"), BILLING_TYPE::FREE);
    // The same result as for an unknown name, so a caller that must tell them apart has to compare
    // the text itself.
    EXPECT_EQ(BillingTypeUtils::FromString("NONE"), BILLING_TYPE::NONE);
    EXPECT_EQ(FriendStatusUtils::FromString("PENDING"), FRIEND_STATUS::PENDING);
    EXPECT_EQ(FriendStatusUtils::FromString(" PENDING"), FRIEND_STATUS::NONE);
    EXPECT_EQ(FriendStatusUtils::FromString("pending"), FRIEND_STATUS::NONE);

    EXPECT_EQ(AppealEffectUtils::List().Count(), 52);
    // One fewer than the full list of 52, as NONE alone is dropped.
    EXPECT_EQ(AppealEffectUtils::ListWithoutNone().Count(), 51);
    EXPECT_EQ(MotionTypeUtils::List().Count(), 11);
    EXPECT_EQ(QuestMissionTypeUtils::List().Count(), 15);
    EXPECT_EQ(SkirtShadowTypeUtils::ListWithoutNone(), List<SKIRT_SHADOW_TYPE>{SKIRT_SHADOW_TYPE::SHORT});
    // The list is compared whole, so order matters as well as content.
    EXPECT_EQ(AppealTypeUtils::ListWithoutNone(),
              (List<APPEAL_TYPE>{APPEAL_TYPE::NORMAL, APPEAL_TYPE::SPECIAL}));
    // The difficulty has no NONE and no count: every member is listed.
    EXPECT_EQ(QuestDifficultTypeUtils::ListWithoutNone(),
              (List<QUEST_DIFFICULT_TYPE>{QUEST_DIFFICULT_TYPE::EASY, QUEST_DIFFICULT_TYPE::NORMAL,
                                          QUEST_DIFFICULT_TYPE::HARD}));
    EXPECT_EQ(QuestConditionTypeUtils::ListWithoutNone(),
              (List<QUEST_CONDITION_TYPE>{QUEST_CONDITION_TYPE::GREEN, QUEST_CONDITION_TYPE::YELLOW,
                                          QUEST_CONDITION_TYPE::RED}));
    // Both calls yield the same address: List returns a reference to one shared list, not a fresh
    // copy. A reference kept by one caller sees the same object as the next.
    EXPECT_EQ(&DirectionTypeUtils::List(), &DirectionTypeUtils::List());
    EXPECT_EQ(LiveResultTypeUtils::List(),
              (List<LIVE_RESULT_TYPE>{LIVE_RESULT_TYPE::NONE, LIVE_RESULT_TYPE::WIN, LIVE_RESULT_TYPE::LOSE,
                                      LIVE_RESULT_TYPE::DRAW}));
    // The members are 1 to 6 here; 7 was unknown in the table above.
    EXPECT_EQ(LiveTypeUtils::ListWithoutNone().Count(), 6);
    // Numbers 0 to 6, which agrees with 7 being unknown above.
    EXPECT_EQ(BillingActionIdUtils::List().Count(), 7);
    EXPECT_EQ(BillingActionIdUtils::ListWithoutNone().front(), BILLING_ACTION_ID::ADDITION_MAX_CARD);
    EXPECT_EQ(BillingTypeUtils::ListWithoutNone(),
              (List<BILLING_TYPE>{BILLING_TYPE::PAID, BILLING_TYPE::FREE}));

    EXPECT_TRUE(ConsumeTypeComparer().Equals(CONSUME_TYPE::TICKET, CONSUME_TYPE::TICKET));
    EXPECT_FALSE(ConsumeTypeComparer().Equals(CONSUME_TYPE::FREE, CONSUME_TYPE::FRIEND));
    // The comparers hash a member to its own number, so changing an enum's numbering changes these
    // results too.
    EXPECT_EQ(SuccessTypeComparer().GetHashCode(SUCCESS_TYPE::GREAT), 3);
    EXPECT_EQ(LiveTypeComparer().GetHashCode(LIVE_TYPE::NORMAL), 5);
    EXPECT_EQ(BillingActionIdComparer().GetHashCode(BILLING_ACTION_ID::LIVE_CONTINUE), 4);
    EXPECT_EQ(BillingTypeComparer().GetHashCode(BILLING_TYPE::FREE), 2);
    EXPECT_EQ(QuestParamBonusTypeComparer().GetHashCode(QUEST_PARAM_BONUS_TYPE::BLUE), 5);
}

TEST(EnumExtensions, MapTheirValuesAndTreatEveryOtherNumberAsNone) {
    using enum CONSUME_TYPE;
    // Two kinds of payment have a currency. A ticket is a valid way to pay but maps to NONE, the
    // same as no payment at all, so NONE does not mean that the input was unknown.
    const std::pair<CONSUME_TYPE, CURRENCY_TYPE> currencies[] = {{FREE, CURRENCY_TYPE::FREE},
                                                                 {BILLING_PAY, CURRENCY_TYPE::BILLING},
                                                                 {TICKET, CURRENCY_TYPE::NONE},
                                                                 {NONE, CURRENCY_TYPE::NONE}};
    for (const auto& [consume, currency] : currencies)
        EXPECT_EQ(ToCurrencyType(consume), currency) << EnumName(consume);

    // The rows sit on both sides of each border: 1 to 15 is S, 16 to 29 is M, and L starts at 30.
    // Zero and negative damage have no type.
    const std::pair<int, DamageType> damages[] = {
        {-5, DamageType::NONE}, {0, DamageType::NONE}, {1, DamageType::S}, {15, DamageType::S},
        {16, DamageType::M},    {29, DamageType::M},   {30, DamageType::L}};
    for (const auto& [value, type] : damages) EXPECT_EQ(GetDamageType(value), type) << value;

    // A grade's label colour is 12 less its value; SIZEOF and every other number have none.
    const std::pair<int, int> labels[] = {{1, 11}, {2, 10}, {3, 9}, {4, 8}, {5, 7}, {0, 0}, {6, 0}, {-1, 0}};
    // Grade 2 gives 12 - 2 = 10 and grade 5 gives 7. The formula alone would turn 0 into 12 and 6
    // into 6, so the rows with 0 need a range check before the subtraction.
    for (const auto& [grade, colour] : labels)
        EXPECT_EQ(static_cast<int>(ToLabelColorType(static_cast<QUEST_PARAM_BONUS_TYPE>(grade))), colour)
            << grade;
    // YELLOW is grade 2 and so label colour 10, the value this name must have. The call is
    // qualified to show that it is reachable through QuestParamBonusTypeExt too.
    EXPECT_EQ(QuestParamBonusTypeExt::ToLabelColorType(QUEST_PARAM_BONUS_TYPE::YELLOW),
              UI_LABEL_COLOR_TYPE::TOTAL_BONUS_ORANGE);

    EXPECT_EQ(ToSortId(REWARD_TYPE::CURRENCY), 0);
    EXPECT_EQ(ToSortId(REWARD_TYPE::COSTUME), 3);
    // A large number places a reward without a type behind currency, 0, and costume, 3, when
    // sorting upwards.
    EXPECT_EQ(ToSortId(REWARD_TYPE::NONE), 9999);
}

TEST(EnumExtensions, TwoSystemTextKeysEndWithABlank) {
    using namespace SYSTEM_TEXT_ID_Extensions;
    // The blank belongs to the key. Trimming it, or tidying it away in the table, would give a
    // different text from the one expected here.
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID::BATTLE_LIVE_LEAVE_NOTIFY), "BATTLE_LIVE_LEAVE_NOTIFY ");
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID::LESSON_AUTO_SETTING_BALANCE), "LESSON_AUTO_SETTING_BALANCE ");
    // This name is in mixed case: ToUpper returns the stored key and does not convert letters.
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID::None), "None");
    // The similar co-op key has no blank, so the blank cannot be added by a rule for such names.
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID::COOP_LIVE_LEAVE_NOTIFY), "COOP_LIVE_LEAVE_NOTIFY");
    // Repeats the two keys by number, so that an id inserted before them, which would shift what
    // stored numbers mean, is noticed.
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID(289)), "BATTLE_LIVE_LEAVE_NOTIFY ");
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID(493)), "LESSON_AUTO_SETTING_BALANCE ");
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID(582)), "TEN_IDOL_CARD_SELECT_WARNING_MAX");
    EXPECT_EQ(ToUpper(SYSTEM_TEXT_ID(583)), "") << "past the last id, 582";
}

} // namespace
} // namespace kelm
