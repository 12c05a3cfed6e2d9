/*
 * Checks how TUTORIAL_FLAG steps map to numbers, names and Japanese comments, and how a name is
 * read back. The first test samples steps by value; the second reads texts and looks at the size
 * and ends of the two step lists.
 */
#include "core/enums/tutorial_flag.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using enum TUTORIAL_FLAG;

TEST(TutorialFlag, EveryStepHasItsNumberNamesAndComment) {
    // The samples take in both ends, 0 and 20, and the first number past them. For 21 the
    // upper-case name and the comment are empty, but the lower-case name is "_ERROR".
    const struct {
        TUTORIAL_FLAG flag;
        int value;
        const char *upper, *lower, *comment;
    } cases[] = {
        {NONE, 0, "NONE", "none", "なし"},
        {LIVE_PLAY, 1, "LIVE_PLAY", "live_play", "ライブ終了"},
        {ADV_AFTER_LIVE_PLAY, 2, "ADV_AFTER_LIVE_PLAY", "adv_after_live_play", "ライブ後ADV終了"},
        {TUTORIAL_END, 8, "TUTORIAL_END", "tutorial_end", "チュートリアル終了"},
        {EXPEDITION_DETAIL_HOME, 14, "EXPEDITION_DETAIL_HOME", "expedition_detail_home",
         "遠征詳細表示（ホーム画面）"},
        {CAMPUS_DETAIL, 20, "CAMPUS_DETAIL", "campus_detail", "学園詳細"},
        {static_cast<TUTORIAL_FLAG>(21), 21, "", "_ERROR", ""},
    };
    for (const auto& [flag, value, upper, lower, comment] : cases) {
        EXPECT_EQ(static_cast<int>(flag), value) << upper;
        EXPECT_EQ(TutorialFlagUtils::ToUpper(flag), upper) << value;
        EXPECT_EQ(TutorialFlagUtils::ToLower(flag), lower) << value;
        EXPECT_EQ(TutorialFlagUtils::ToComment(flag), comment) << value;
    }
}

TEST(TutorialFlag, OnlyAnUpperCaseNameOfAStepReadsAsThatStep) {
    EXPECT_EQ(TutorialFlagUtils::FromString("LIVE_PLAY"), LIVE_PLAY);
    // A refused text gives NONE, not an error, so NONE alone does not show that the text was
    // valid. The last text shows that a trailing blank is not trimmed.
    for (const char* text : {"live_play", "SIZEOF", "", "LIVE_PLAY "})
        EXPECT_EQ(TutorialFlagUtils::FromString(text), NONE) << text;

    EXPECT_EQ(TutorialFlagUtils::List().Count(), 21);
    EXPECT_EQ(TutorialFlagUtils::List().front(), NONE);
    EXPECT_EQ(TutorialFlagUtils::ListWithoutNone().Count(), 20);
    EXPECT_EQ(TutorialFlagUtils::ListWithoutNone().front(), LIVE_PLAY);
    EXPECT_EQ(TutorialFlagUtils::ListWithoutNone().back(), CAMPUS_DETAIL);
}

} // namespace
} // namespace kelm
