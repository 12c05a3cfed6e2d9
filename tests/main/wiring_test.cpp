#include "main/wiring.h"

#include <gtest/gtest.h>

#include "base/enum.h"
#include "doors/scene_door.h"

namespace kelm {
namespace {

template <typename List, typename Entry>
bool Lists(const List& list, Entry entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// A screen that keeps something across scenes and is left out of these lists keeps it into the next
// player's game, or lets the player tap while it loads.
TEST(Wiring, ListsEveryStateThatAScreenStates) {
    ASSERT_FALSE(SceneDoors::States().empty());
    for (const SceneState& state : SceneDoors::States()) {
        if (state.clear) {
            EXPECT_TRUE(Lists(StartOverList(), state.clear) || Lists(SystemClearList(), state.clear))
                << EnumName(state.scene) << " is not cleared";
        }
        if (state.isLoading) {
            EXPECT_TRUE(Lists(LoadingList(), state.isLoading))
                << EnumName(state.scene) << " is not a loading check";
        }
    }
    EXPECT_TRUE(Lists(SystemClearList(), &SceneDoors::ClearAll));
}

TEST(Wiring, GivesEveryScreenOneDoor) {
    List<SceneType> scenes = SceneDoors::Scenes();
    EXPECT_GE(scenes.size(), 20u);
    std::sort(scenes.begin(), scenes.end());
    EXPECT_EQ(std::adjacent_find(scenes.begin(), scenes.end()), scenes.end());
}

} // namespace
} // namespace kelm
