#include "core/enums/area_status.h"
#include "core/enums/consume_type.h"
#include "core/enums/friend_search_type.h"
#include "core/enums/gacha_type.h"
#include "core/enums/lesson_command.h"
#include "core/enums/lesson_effect_value_type.h"
#include "core/enums/lesson_event_effect.h"
#include "core/enums/lesson_event_effect_target.h"
#include "core/enums/lesson_event_type.h"
#include "core/enums/lesson_menu_type.h"
#include "core/enums/lesson_policy_type.h"
#include "core/enums/mix_success_type.h"

#include <gtest/gtest.h>

// The enums that end with their count `SIZEOF`.
namespace kelm {
namespace {

// Each row is one enum, its count, and one of its members by number, name and comment.
TEST(CountedEnums, EndWithTheirCountWhichNamesNothing) {
    struct Case {
        string_view enumName;
        int count;
        int number;
        string upper, comment;
        string (*toUpper)(int), (*toLower)(int), (*toComment)(int);
        int (*fromString)(string_view);
        size_t listed, listedWithoutNone;
    };
    const auto row = []<class Utils>(Utils, string_view name, int count, int number, string upper,
                                     string comment) {
        using E = std::remove_cvref_t<decltype(Utils::List().front())>;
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
        for (const int outside : {each.count, each.count + 1, -1}) {
            EXPECT_EQ(each.toUpper(outside), "") << outside;
            EXPECT_EQ(each.toLower(outside), "_ERROR") << outside;
            EXPECT_EQ(each.toComment(outside), "") << outside;
        }
        EXPECT_EQ(each.fromString("SIZEOF"), 0);
        EXPECT_EQ(each.listed, static_cast<size_t>(each.count));
        EXPECT_EQ(each.listedWithoutNone, static_cast<size_t>(each.count - 1));
    }
    EXPECT_EQ(LessonMenuTypeUtils::FromString("hard_mix"), LESSON_MENU_TYPE::NONE);
    EXPECT_EQ(LessonMenuTypeUtils::FromString(""), LESSON_MENU_TYPE::NONE);
    EXPECT_EQ(LessonPolicyTypeUtils::List().front(), LESSON_POLICY_TYPE::NONE);
    EXPECT_EQ(LessonPolicyTypeUtils::ListWithoutNone().front(), LESSON_POLICY_TYPE::VOCAL_EMPHASIS);
    EXPECT_TRUE(LessonMenuTypeComparer().Equals(LESSON_MENU_TYPE::MIX, LESSON_MENU_TYPE::MIX));
    EXPECT_EQ(LessonMenuTypeComparer().GetHashCode(LESSON_MENU_TYPE::HARD_MIX), 8);
    EXPECT_EQ(AreaStatusUtils::ToComment(AREA_STATUS::NONE), "");
}

KELM_ENUM(COUNTED_COLOUR, RED, GREEN, BLUE, SIZEOF);
KELM_ENUM(COUNTED_SIZE, NONE, SMALL, LARGE, SIZEOF);

// Only a member named NONE is left out, and the walks stop before the count as the list does.
TEST(CountedEnums, LeaveOutOnlyTheMemberNamedNoneAndWalkNoFurtherThanTheCount) {
    using Colours = SizeofEnumUtils<COUNTED_COLOUR>;
    using Sizes = SizeofEnumUtils<COUNTED_SIZE>;
    EXPECT_EQ(Colours::ListWithoutNone(),
              (List<COUNTED_COLOUR>{COUNTED_COLOUR::RED, COUNTED_COLOUR::GREEN, COUNTED_COLOUR::BLUE}));
    EXPECT_EQ(Sizes::ListWithoutNone(), (List<COUNTED_SIZE>{COUNTED_SIZE::SMALL, COUNTED_SIZE::LARGE}));
    int walked = 0;
    for (const COUNTED_COLOUR colour : Colours::GetValuesWhere([](COUNTED_COLOUR) { return true; })) {
        EXPECT_NE(colour, COUNTED_COLOUR::SIZEOF);
        ++walked;
    }
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(Sizes::GetValuesSelect([](COUNTED_SIZE size) { return i32(size); }), (List<i32>{0, 1, 2}));
}

} // namespace
} // namespace kelm
