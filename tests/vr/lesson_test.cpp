#include "vr/lesson/vr_dance_lesson_scene.h"

#include <gmock/gmock.h>

namespace kelm::vr {
namespace {

TEST(VrDanceLessonTest, APositionTypeOutsideOneToFiveTakesTheNearestPlace) {
    const struct {
        int positionType, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {99, 4}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VrDanceLessonScene::PositionIndexOf(c.positionType), c.index) << c.positionType;
}

} // namespace
} // namespace kelm::vr
