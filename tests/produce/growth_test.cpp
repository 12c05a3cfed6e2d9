#include "produce/course_result/growth.h"
#include "produce/course_result/producer_exp_ui.h"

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

/// A count shows the whole part of the way, never rounded up past it.
TEST(LerpUintTest, CutsTheValueBetweenOldAndNew) {
    EXPECT_EQ(ProducerExpUI::LerpUint(0, 10, 0.55), 5u);
    EXPECT_EQ(ProducerExpUI::LerpUint(100, 200, 0.999), 199u);
    EXPECT_EQ(ProducerExpUI::LerpUint(7, 7, 0.5), 7u);
    EXPECT_EQ(ProducerExpUI::LerpUint(0, 4'000'000'000, 1), 4'000'000'000u);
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
