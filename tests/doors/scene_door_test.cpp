#include "doors/scene_door.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

struct SampleData {
    int number = 7;
    Action<> onBack{};
};

TEST(SceneDoor, HandsTheDataOverOnce) {
    SceneDoor<SampleData> door{SceneType::TitleScene};
    EXPECT_FALSE(door.HasData());
    EXPECT_EQ(door.Take().number, 7) << "loaded by its type alone, a scene takes the defaults";
    EXPECT_EQ(door.TakeOr([] { return SampleData{.number = 3}; }).number, 3);
    EXPECT_FALSE(door.TryTake());
}

} // namespace
} // namespace kelm
