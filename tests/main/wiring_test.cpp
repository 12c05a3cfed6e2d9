#include "main/wiring.h"

#include <gtest/gtest.h>

#include "base/enum.h"
#include "doors/scene_door.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"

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
        const string scene(EnumName(state.scene));
        EXPECT_TRUE(SceneDoors::StateOf(state.scene)) << scene << " states its state more than once";
        if (state.clear) {
            EXPECT_TRUE(Lists(StartOverList(), state.clear) || Lists(SystemClearList(), state.clear))
                << scene << " is not cleared";
        }
        if (state.isLoading) {
            EXPECT_TRUE(Lists(LoadingList(), state.isLoading)) << scene << " is not a loading check";
        }
        if (state.isDownloading) {
            EXPECT_TRUE(Lists(DownloadingList(), state.isDownloading))
                << scene << " is not a downloading check";
        }
    }
    EXPECT_TRUE(Lists(SystemClearList(), &SceneDoors::ClearAll));
    // The card and idol selections are kept across loads; the return to the title lets the next load show.
    EXPECT_TRUE(Lists(SystemClearList(), &CardTable::Clear));
    EXPECT_TRUE(Lists(SystemClearList(), &CharaTable::Clear));
}

// The other way round: a screen that a list names takes its call from what it states, and one that states
// nothing stops the start.
TEST(Wiring, NamesOnlyScreensThatStateTheirCalls) {
    EXPECT_NO_THROW(SystemClearList());
    EXPECT_NO_THROW(LoadingList());
    EXPECT_NO_THROW(DownloadingList());
    EXPECT_TRUE(Lists(SystemClearList(), SceneDoors::StateOf(SceneType::EndingScene)->clear));
    EXPECT_TRUE(Lists(LoadingList(), SceneDoors::StateOf(SceneType::HomeScene)->isLoading));
}

TEST(Wiring, HoldsAPingInTheFiveLivesOnly) {
    std::vector<string> names;
    for (const SceneType scene : PingHeldScenes()) names.emplace_back(EnumName(scene));
    EXPECT_EQ(names, (std::vector<string>{"ProduceLiveScene", "FreeLiveScene", "CoopLiveScene",
                                          "BattleLiveScene", "TutorialLiveScene"}));
}

TEST(Wiring, GivesEveryScreenOneDoor) {
    List<SceneType> scenes = SceneDoors::Scenes();
    EXPECT_GE(scenes.size(), 20u);
    std::sort(scenes.begin(), scenes.end());
    EXPECT_EQ(std::adjacent_find(scenes.begin(), scenes.end()), scenes.end());
}

} // namespace
} // namespace kelm
