/*
 * Checks the texts, parsing, lists and comparer of LESSON_TYPE against fixed expectations. The
 * first test sends numbers through ToObject, compares the three texts and parses the upper one
 * back; the second pins the content and order of the lists.
 */
#include "core/enums/lesson_type.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// Number, upper, lower and comment of each value, and of the numbers past the last member.
TEST(LessonTypeUtils, NamesTheSevenTypesAndNothingPastThem) {
    const struct {
        int number;
        const char *upper, *lower, *comment;
    } cases[] = {
        {0, "NONE", "none", "不明"},
        {1, "VOCAL", "vocal", "ボーカル"},
        {2, "DANCE", "dance", "ダンス"},
        {3, "STYLE", "style", "スタイル"},
        {4, "ALL", "all", "全体"},
        {5, "NORMAL", "normal", "通常"},
        {6, "SPECIAL", "special", "特別"},
        {7, "", "_ERROR", ""},
        {-1, "", "_ERROR", ""},
    };
    for (const auto& each : cases) {
        const LESSON_TYPE type = LessonTypeUtils::ToObject(each.number);
        EXPECT_EQ(LessonTypeUtils::ToUpper(type), each.upper) << each.number;
        EXPECT_EQ(LessonTypeUtils::ToLower(type), each.lower) << each.number;
        EXPECT_EQ(LessonTypeUtils::ToComment(type), each.comment) << each.number;
        // The two rows outside the enum have an empty upper text, and an empty text parses to
        // NONE, so the way back is checked only for real names.
        if (*each.upper) {
            EXPECT_EQ(LessonTypeUtils::FromString(each.upper), type) << each.upper;
        }
    }
    // Parsing is exact: lower case, a trailing space, a digit and even the name SIZEOF give NONE.
    for (const char* text : {"vocal", "SIZEOF", "", "VOCAL ", "1"})
        EXPECT_EQ(LessonTypeUtils::FromString(text), LESSON_TYPE::NONE) << text;
}

TEST(LessonTypeUtils, ListsThemOnceForAll) {
    EXPECT_EQ(LessonTypeUtils::List().size(), 7u);
    EXPECT_EQ(LessonTypeUtils::List().back(), LESSON_TYPE::SPECIAL);
    EXPECT_EQ(LessonTypeUtils::ListWithoutNone(),
              (List<LESSON_TYPE>{LESSON_TYPE::VOCAL, LESSON_TYPE::DANCE, LESSON_TYPE::STYLE, LESSON_TYPE::ALL,
                                 LESSON_TYPE::NORMAL, LESSON_TYPE::SPECIAL}));
    // Equal addresses show that both calls hand out one shared list, not copies.
    EXPECT_EQ(&LessonTypeUtils::List(), &LessonTypeUtils::List());
    EXPECT_EQ(static_cast<int>(LESSON_TYPE::SIZEOF), 7);
    EXPECT_EQ(LessonTypeComparer().GetHashCode(LESSON_TYPE::NORMAL), 5);
}

} // namespace
} // namespace kelm
