/*
 * Loads small comment tables and checks which lines a manager draws for one idol, idle or touched,
 * with and without presents, and what it gives when none fits.
 */
#include "menus/home/menu_idol_motion_manager.h"

#include <gmock/gmock.h>

#include "support/player_test.h"

namespace kelm {
namespace {

using IdolLinesTest = OfflinePlayerTest;
using testing::UnorderedElementsAre;

// Each result is dereferenced unchecked, so call this only where some line fits; Draw gives null
// otherwise.
List<string> Draw(MenuIdolMotionManager& lines, bool isTouch, int count) {
    List<string> names;
    while (names.Count() < count) names.push_back(lines.Draw(isTouch)->VoiceName());
    return names;
}

TEST_F(IdolLinesTest, EachRoundHasEveryFittingLineOnce) {
    CharaCommentTable::LoadFromCsv("1,NORMAL,a,JOY\n1,NORMAL,b,JOY\n1,TOUCH_SHY,shy,SHY\n"
                                   "1,PRESENT_EXIST,present,JOY\n2,NORMAL,other,JOY\n");
    MenuIdolMotionManager lines({}, 1);
    // Each call draws exactly as many lines as fit, 2 idle or 3 touched, so a repeat within a
    // round would fail. Idle draws of a and b do not use them up for touches.
    for (int round = 0; round < 5; ++round) {
        EXPECT_THAT(Draw(lines, false, 2), UnorderedElementsAre("a", "b"));
        EXPECT_THAT(Draw(lines, true, 3), UnorderedElementsAre("a", "b", "shy"));
    }

    MenuIdolMotionManager withPresents({.present_count = 1}, 1);
    EXPECT_THAT(Draw(withPresents, false, 3), UnorderedElementsAre("a", "b", "present"));
    // Four of the five rows: the one starting with 2 is another idol's.
    EXPECT_EQ(withPresents.CommentMstList().size(), 4u) << "the touch line is in the pool";
    EXPECT_FALSE(MenuIdolMotionManager({}, 3).Draw(true));

    CharaCommentTable::LoadFromCsv("1,TOUCH_SHY,shy,SHY\n");
    MenuIdolMotionManager onlyTouches({}, 1);
    EXPECT_FALSE(onlyTouches.Draw(false)) << "idle lines never play";
    ASSERT_TRUE(onlyTouches.Draw(true));

    bool hasEnded = false;
    MenuIdolMotionManagerExt::PlayIfNotNull(nullptr, false, [&hasEnded] { hasEnded = true; });
    EXPECT_TRUE(hasEnded) << "without a manager, at once";
}

} // namespace
} // namespace kelm
