/*
 * Checks the enum helpers by literal tables: for an enum whose last entry is SIZEOF, the helpers
 * must treat SIZEOF as a number and not as a member. The first tests go through the
 * generated-looking interface of the Utils classes (ToUpper, ToLower, ToComment, FromString, List,
 * ListWithoutNone), the later ones through small enums declared here that add gaps, negative
 * values and a missing NONE. EnumValues, EnumName and ParseEnum do see the count, so the tests set
 * them beside List, IsRealMember and ParseRealMember, which leave it out. Expected numbers are
 * written out, so inserting or reordering a member shows up here.
 */
#include "core/enums/appeal_effect.h"
#include "core/enums/area_status.h"
#include "core/enums/cheat_command.h"
#include "core/enums/consume_type.h"
#include "core/enums/face_blush_type.h"
#include "core/enums/friend_search_type.h"
#include "core/enums/friend_status.h"
#include "core/enums/gacha_type.h"
#include "core/enums/idol_basic_motion_type.h"
#include "core/enums/item_filter_flag.h"
#include "core/enums/lesson_command.h"
#include "core/enums/lesson_effect_value_type.h"
#include "core/enums/lesson_event_effect.h"
#include "core/enums/lesson_event_effect_target.h"
#include "core/enums/lesson_event_type.h"
#include "core/enums/lesson_menu_type.h"
#include "core/enums/lesson_policy_type.h"
#include "core/enums/live_appeal_effect_classification.h"
#include "core/enums/live_result_type.h"
#include "core/enums/mission_target1.h"
#include "core/enums/mix_success_type.h"
#include "core/enums/param_type.h"
#include "core/enums/rank.h"
#include "core/enums/real_member.h"
#include "core/enums/skill_effect.h"
#include "core/enums/skill_trigger_type.h"
#include "core/enums/skirt_shadow_type.h"
#include "core/enums/tutorial_flag.h"
#include "core/enums/unit_type.h"

#include <gtest/gtest.h>

// The enums that end with their count `SIZEOF`.
namespace kelm {
namespace {

// Each row is one enum, its count, and one of its members by number, name and comment.
TEST(CountedEnums, EndWithTheirCountWhichNamesNothing) {
    // One row with the helper class erased. The Utils classes are unrelated types, so their static
    // functions are kept as plain function pointers over int, which lets one array and one loop
    // serve them all.
    struct Case {
        string_view enumName;
        int count;
        int number;
        string upper, comment;
        string (*toUpper)(int), (*toLower)(int), (*toComment)(int);
        int (*fromString)(string_view);
        size_t listed, listedWithoutNone;
    };
    // The Utils argument is an empty object passed for its type alone. The enum type is then taken
    // from the elements of its List, so a row need not name it.
    const auto row = []<class Utils>(Utils, string_view name, int count, int number, string upper,
                                     string comment) {
        using E = std::remove_cvref_t<decltype(Utils::List().front())>;
        // The lambdas capture nothing, which is what allows them to become function pointers.
        // Their casts accept any int, so the loop below can pass numbers that are no member.
        return Case{name,
                    count,
                    number,
                    std::move(upper),
                    std::move(comment),
                    [](int n) { return Utils::ToUpper(static_cast<E>(n)); },
                    [](int n) { return Utils::ToLower(static_cast<E>(n)); },
                    [](int n) { return Utils::ToComment(static_cast<E>(n)); },
                    [](string_view text) { return static_cast<int>(Utils::FromString(text)); },
                    Utils::List().size(),
                    Utils::ListWithoutNone().size()};
    };
    // The chosen member is the last one before the count, as with LESSON_COMMAND, count 5 and
    // member 4; GACHA_TYPE is the exception, with member 2 of count 4. A member slipped in earlier
    // would move the last one and fail its row.
    const Case cases[] = {
        row(LessonCommandUtils{}, "LESSON_COMMAND", 5, 4, "ALL", "全体レッスン"),
        row(LessonEffectValueTypeUtils{}, "LESSON_EFFECT_VALUE_TYPE", 4, 3, "LARGE", "大"),
        row(LessonEventEffectUtils{}, "LESSON_EVENT_EFFECT", 14, 13, "ALL_STAR_OBTAIN", "全スター入手"),
        row(LessonEventEffectTargetUtils{}, "LESSON_EVENT_EFFECT_TARGET", 8, 7, "ALL", "全員"),
        row(LessonEventTypeUtils{}, "LESSON_EVENT_TYPE", 3, 2, "GUEST", "ゲスト"),
        row(LessonMenuTypeUtils{}, "LESSON_MENU_TYPE", 9, 8, "HARD_MIX", "ハードミックスレッスン"),
        row(LessonPolicyTypeUtils{}, "LESSON_POLICY_TYPE", 5, 4, "BALANCE_EMPHASIS", "バランス重視"),
        row(AreaStatusUtils{}, "AREA_STATUS", 4, 3, "HIDE", "非表示"),
        row(GachaTypeUtils{}, "GACHA_TYPE", 4, 2, "PREMIUM", "プレミアム"),
        row(ConsumeTypeUtils{}, "CONSUME_TYPE", 7, 6, "TICKET", "チケット"),
        row(FriendSearchTypeUtils{}, "FRIEND_SEARCH_TYPE", 5, 4, "LATEST_LOGIN", "最近ログインした"),
        row(MixSuccessTypeUtils{}, "MIX_SUCCESS_TYPE", 3, 2, "GREAT", "大成功"),
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.enumName);
        EXPECT_EQ(each.toUpper(each.number), each.upper);
        EXPECT_EQ(each.toComment(each.number), each.comment);
        EXPECT_EQ(each.fromString(each.upper), each.number);
        // For LESSON_EVENT_TYPE these are 3, 4 and -1: the count itself, a number past it and a
        // negative one. The three must be answered alike.
        for (const int outside : {each.count, each.count + 1, -1}) {
            EXPECT_EQ(each.toUpper(outside), "") << outside;
            // The lower-case text alone has a marker for an unknown number; the upper-case text
            // and the comment are empty instead.
            EXPECT_EQ(each.toLower(outside), "_ERROR") << outside;
            EXPECT_EQ(each.toComment(outside), "") << outside;
        }
        // The count's name is not readable, so the look-up falls back to value 0.
        EXPECT_EQ(each.fromString("SIZEOF"), 0);
        // SIZEOF equals the number of listed members as long as they are numbered from 0 without
        // gaps.
        EXPECT_EQ(each.listed, static_cast<size_t>(each.count));
        // Each enum in this table has a NONE, hence exactly one entry fewer: LESSON_MENU_TYPE
        // lists 9, and 8 without it.
        EXPECT_EQ(each.listedWithoutNone, static_cast<size_t>(each.count - 1));
    }
    // Names are matched with their letter case; a miss gives NONE and raises no error.
    EXPECT_EQ(LessonMenuTypeUtils::FromString("hard_mix"), LESSON_MENU_TYPE::NONE);
    EXPECT_EQ(LessonMenuTypeUtils::FromString(""), LESSON_MENU_TYPE::NONE);
    EXPECT_EQ(LessonPolicyTypeUtils::List().front(), LESSON_POLICY_TYPE::NONE);
    // With NONE gone from the front, the list starts at the member declared next.
    EXPECT_EQ(LessonPolicyTypeUtils::ListWithoutNone().front(), LESSON_POLICY_TYPE::VOCAL_EMPHASIS);
    EXPECT_TRUE(LessonMenuTypeComparer().Equals(LESSON_MENU_TYPE::MIX, LESSON_MENU_TYPE::MIX));
    // The hash is the member's own number, 8 for HARD_MIX as in its row above.
    EXPECT_EQ(LessonMenuTypeComparer().GetHashCode(LESSON_MENU_TYPE::HARD_MIX), 8);
    // A real member may have an empty comment, so an empty comment does not prove that a number is
    // unknown.
    EXPECT_EQ(AreaStatusUtils::ToComment(AREA_STATUS::NONE), "");
}

// The counts as the tables give them, and what the helpers and the plain walk make of the count.
TEST(CountedEnums, TheHelpersLeaveOutTheCountThatThePlainWalkMeets) {
    // The left side is what the enum declares, the right side the literal it must match; a member
    // added or removed changes the left one.
    const std::pair<int, int> counts[] = {
        {int(APPEAL_EFFECT::SIZEOF), 52},
        {int(LIVE_APPEAL_EFFECT_CLASSIFICATION::SIZEOF), 27},
        {int(MISSION_TARGET1::SIZEOF), 37},
        {int(SKILL_EFFECT::SIZEOF), 34},
        {int(SKILL_TRIGGER_TYPE::SIZEOF), 31},
        {int(TUTORIAL_FLAG::SIZEOF), 21},
        {int(ITEM_FILTER_FLAG::SIZEOF), 8},
        {int(UNIT_TYPE::SIZEOF), 6},
        {int(RANK::SIZEOF), 7},
        {int(FACE_BLUSH_TYPE::SIZEOF), 2},
        {int(LIVE_RESULT_TYPE::SIZEOF), 4},
    };
    for (const auto& [declared, count] : counts) EXPECT_EQ(declared, count);

    EXPECT_EQ(FriendStatusUtils::FromString("PENDING"), FRIEND_STATUS::PENDING);
    // A different case, a leading blank and the count's name all miss: nothing is trimmed or
    // folded before the comparison.
    for (const char* text : {"pending", " PENDING", "SIZEOF"})
        EXPECT_EQ(FriendStatusUtils::FromString(text), FRIEND_STATUS::NONE) << text;
    for (const int outside : {4, -1}) {
        EXPECT_EQ(FriendStatusUtils::ToLower(FRIEND_STATUS(outside)), "_ERROR");
        EXPECT_EQ(FriendStatusUtils::ToUpper(FRIEND_STATUS(outside)), "");
        EXPECT_EQ(FriendStatusUtils::ToComment(FRIEND_STATUS(outside)), "");
    }
    EXPECT_EQ(ParamTypeUtils::FromString("SIZEOF"), PARAM_TYPE::NONE);
    // The fallback here is STAMINA_MAX, an ordinary command, so the result alone does not tell a
    // failed look-up from that member.
    EXPECT_EQ(CheatCommandUtils::FromString("SIZEOF"), CHEAT_COMMAND::STAMINA_MAX);

    // Without a member named NONE nothing is left out.
    EXPECT_EQ(FaceBlushTypeUtils::ListWithoutNone(),
              (List<FACE_BLUSH_TYPE>{FACE_BLUSH_TYPE::NORMAL, FACE_BLUSH_TYPE::SHY}));
    EXPECT_EQ(SkirtShadowTypeUtils::ListWithoutNone(), List<SKIRT_SHADOW_TYPE>{SKIRT_SHADOW_TYPE::SHORT});
    // Declaration order is kept, and the seven entries agree with the count of 7 above.
    EXPECT_EQ(RankUtils::List(),
              (List<RANK>{RANK::NONE, RANK::E, RANK::D, RANK::C, RANK::B, RANK::A, RANK::S}));
    EXPECT_EQ(UnitTypeUtils::List().size(), 6u);
    EXPECT_EQ(TutorialFlagUtils::List().back(), TUTORIAL_FLAG::CAMPUS_DETAIL);

    // The walk over every declared value, which a widget group takes, ends with the count.
    EXPECT_EQ(EnumValues<UNIT_TYPE>().size(), 7u);
    // Code that uses EnumValues meets one value more than List gives: 7 against 6 for UNIT_TYPE.
    EXPECT_EQ(EnumValues<UNIT_TYPE>().back(), UNIT_TYPE::SIZEOF);
    EXPECT_EQ(EnumValues<ITEM_FILTER_FLAG>().size(), 9u);
}

// No NONE here: RED is 0, so leaving out value 0 instead of the name NONE would lose RED.
KELM_ENUM(COUNTED_COLOUR, RED, GREEN, BLUE, SIZEOF);
// The counterpart with a NONE at 0, followed by SMALL 1, LARGE 2 and the count 3.
KELM_ENUM(COUNTED_SIZE, NONE, SMALL, LARGE, SIZEOF);

// Only a member named NONE is left out, and the walks stop before the count as the list does.
TEST(CountedEnums, LeaveOutOnlyTheMemberNamedNoneAndWalkNoFurtherThanTheCount) {
    using Colours = SizeofEnumUtils<COUNTED_COLOUR>;
    using Sizes = SizeofEnumUtils<COUNTED_SIZE>;
    EXPECT_EQ(Colours::ListWithoutNone(),
              (List<COUNTED_COLOUR>{COUNTED_COLOUR::RED, COUNTED_COLOUR::GREEN, COUNTED_COLOUR::BLUE}));
    EXPECT_EQ(Sizes::ListWithoutNone(), (List<COUNTED_SIZE>{COUNTED_SIZE::SMALL, COUNTED_SIZE::LARGE}));
    // Counted because an empty walk would run no expectation in the loop and pass unnoticed.
    int walked = 0;
    // The predicate accepts whatever it is given, so if SIZEOF were offered to it, it would come
    // through.
    for (const COUNTED_COLOUR colour : Colours::GetValuesWhere([](COUNTED_COLOUR) { return true; })) {
        EXPECT_NE(colour, COUNTED_COLOUR::SIZEOF);
        ++walked;
    }
    EXPECT_EQ(walked, 3);
    // NONE stays in this walk as 0; the count, 3, is what is missing.
    EXPECT_EQ(Sizes::GetValuesSelect([](COUNTED_SIZE size) { return i32(size); }), (List<i32>{0, 1, 2}));
}

// The gap makes 2 a number without a member, and SIZEOF becomes 4 although three members precede
// it. A plain check for 0 up to the count would therefore accept too much.
KELM_ENUM(TALLY, NONE, ONE, THREE = 3, SIZEOF);
// DARK is a declared member below zero, so a negative number is not refused for its sign alone.
KELM_ENUM(SHADE, DARK = -1, LIGHT);

// The count has a name, but a value from outside must be one of the members before it.
TEST(CountedEnums, TheCountIsNoRealMember) {
    EXPECT_EQ(EnumName(TALLY::SIZEOF), "SIZEOF");
    // ParseEnum accepts any declared name, the count's included; ParseRealMember below is the
    // stricter reader.
    EXPECT_EQ(ParseEnum<TALLY>("SIZEOF"), TALLY::SIZEOF);
    const std::tuple<int, const char*, bool> cases[] = {
        {0, "NONE", true}, {3, "THREE", true}, {4, "SIZEOF", false},
        {2, "", false},    {5, "", false},     {-1, "", false},
    };
    for (const auto& [number, name, isReal] : cases) {
        EXPECT_EQ(IsRealMember(TALLY(number)), isReal) << number;
        // Rows with an empty name are numbers without a member, which leaves no text to parse.
        if (*name) {
            // The optional keeps a failure apart from value 0: "NONE" yields an optional holding
            // TALLY 0, "SIZEOF" yields nullopt.
            EXPECT_EQ(ParseRealMember<TALLY>(name), isReal ? optional(TALLY(number)) : std::nullopt) << name;
        }
    }
    EXPECT_EQ(ParseRealMember<TALLY>("one"), std::nullopt);
    // An enum without a count keeps every declared member.
    EXPECT_TRUE(IsRealMember(SHADE::DARK));
}

// The controller's motion ids and texts of the menu idol's motions; the upper-case text alone is read back.
TEST(CountedEnums, IdolBasicMotionTypesKeepTheirIdsAndTexts) {
    using Utils = IdolBasicMotionTypeUtils;
    // The ids are spelt out from 0 to 10 because a reordered enum would otherwise still agree with
    // itself.
    const std::tuple<int, const char*, const char*, const char*> motions[] = {
        {0, "IDLE", "idle", "待機"},         {1, "IDLE_ACTION", "idle_action", "待機アクション"},
        {2, "DRESSUP", "dressup", "着替え"}, {3, "JOY", "joy", "喜ぶ"},
        {4, "ANGER", "anger", "怒り"},       {5, "SAD", "sad", "哀しい"},
        {6, "HAPPY", "happy", "楽しい"},     {7, "SURPRISE", "surprise", "驚き"},
        {8, "SHY", "shy", "照れ"},           {9, "WIN", "win", "勝利"},
        {10, "LOSE", "lose", "敗北"},
    };
    for (const auto& [id, upper, lower, comment] : motions) {
        const auto motion = IDOL_BASIC_MOTION_TYPE(id);
        // Comparing as tuples puts all three texts into one expectation, so a failure prints them
        // together.
        EXPECT_EQ(std::tuple(Utils::ToUpper(motion), Utils::ToLower(motion), Utils::ToComment(motion)),
                  std::tuple(string(upper), string(lower), string(comment)));
        EXPECT_EQ(Utils::FromString(upper), motion);
    }
    EXPECT_EQ(Utils::FromString("joy"), IDOL_BASIC_MOTION_TYPE::IDLE) << "the look-up minds the case";
    EXPECT_EQ(Utils::FromString("SIZEOF"), IDOL_BASIC_MOTION_TYPE::IDLE);
    // One past LOSE, which is 10, and so the number the count would have.
    const auto count = IDOL_BASIC_MOTION_TYPE(11);
    EXPECT_EQ(std::tuple(Utils::ToUpper(count), Utils::ToLower(count), Utils::ToComment(count)),
              std::tuple(string(), string("_ERROR"), string()));
    EXPECT_EQ(Utils::List().size(), 11u);
    EXPECT_EQ(Utils::ListWithoutNone(), Utils::List()) << "no member is called NONE";
}

} // namespace
} // namespace kelm
