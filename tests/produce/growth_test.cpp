#include "produce/course_result/growth.h"

#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kelm::course_result {
namespace {

using testing::ElementsAre;

TEST(RiseTest, BalancesStayWithinTheirBounds) {
    EXPECT_EQ(Rise::EndingAt(50, 20, false).before, 30u);
    EXPECT_EQ(Rise::EndingAt(50, 80, false).before, 0u);
    EXPECT_EQ(Rise::EndingAt(999, 80, true).before, 999u);
    EXPECT_EQ(Rise::StartingAt(990, 80, 999).after, 999u);
    EXPECT_EQ(Rise::StartingAt(4'000'000'000, 400'000'000, UINT32_MAX).after, UINT32_MAX);
    EXPECT_EQ((Rise{0, 999'999'999}.At(1)), 999'999'999u);
}

using LevelGrowthTest = SceneTest;

TEST_F(LevelGrowthTest, RunsThroughEveryLevelAndStopsEmptyAtTheLast) {
    // Levels of 100 each, of which the fourth is the last.
    const LevelGrowth growth{{1, 4}, {50, 300}, [](u32 level) { return level <= 4 ? (level - 1) * 100 : 0; }};
    List<u32> reached;
    float fill = -1;
    const Tween tween = growth.CreateSequence(
        1, [&](u32 level, u32 exp) { fill = growth.FillAt(level, exp); },
        [&](u32 level) { reached.push_back(level); });
    EXPECT_FLOAT_EQ(tween.Duration(), 2.5f);

    Frame::Step(0.75f);
    EXPECT_THAT(reached, ElementsAre(2));
    EXPECT_FLOAT_EQ(fill, 0.25f);

    Frame::Step(2);
    EXPECT_THAT(reached, ElementsAre(2, 3, 4));
    EXPECT_EQ(fill, 0);
}

/// Cards as {experience, levels} gained, in deck order.
TEST(GaugeSoundCarrierTest, IsTheFirstCardWithBothTheMostExperienceAndTheMostLevels) {
    EXPECT_EQ(GaugeSoundCarrier({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), -1);
    EXPECT_EQ(GaugeSoundCarrier({{10, 0}, {40, 1}, {40, 1}, {5, 0}, {0, 0}}), 1);
    // The most experience went to a card that gained fewer levels than another.
    EXPECT_EQ(GaugeSoundCarrier({{900, 1}, {300, 2}, {0, 0}, {0, 0}, {0, 0}}), -1);
    EXPECT_EQ(GaugeSoundCarrier({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {70, 0}}), 4);
}

} // namespace
} // namespace kelm::course_result
