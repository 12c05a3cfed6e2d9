#include "main/wiring.h"

#include <gtest/gtest.h>

#include "app/boot.h"
#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/notifications.h"
#include "app/services/social_game_network.h"
#include "app/system/connecting_ui.h"
#include "app/system/local_dialog_scene.h"
#include "app/system/local_system_scene.h"
#include "app/system/system_scene.h"
#include "app/system_initializer.h"
#include "app/web/account_pages.h"
#include "app/web/web_view_dialog_ui.h"
#include "base/enum.h"
#include "content/bundles/card_image_loader.h"
#include "content/movies/movie_data_loader.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_files.h"
#include "core/settings/config_manager.h"
#include "doors/scene_door.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "master/live/live_const.h"
#include "master/player/player_level.h"
#include "master/texts/system_text.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model_manager.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"
#include "title/first_download/first_download_task.h"
#include "ui/dialogs/back_key.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/player_state.h"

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
    // Each screen clears its own scene data in its place; no sweep of every door comes after.
    EXPECT_FALSE(Lists(SystemClearList(), &SceneDoors::ClearAll));
    // The card and idol selections are kept across loads; the return to the title lets the next load show.
    EXPECT_TRUE(Lists(SystemClearList(), &CardTable::Clear));
    EXPECT_TRUE(Lists(SystemClearList(), &CharaTable::Clear));
    // The live constants are the lives' own to load and clear.
    EXPECT_FALSE(Lists(SystemClearList(), &LiveConstIdExt::Clear));
    EXPECT_FALSE(Lists(StartOverList(), &LiveConstIdExt::Clear));
}

// The return to the title clears in a fixed order: the settings first, the boot task sixteenth, the player's
// managers together, the back key before the idols, the campus last.
TEST(Wiring, ClearsForTheTitleInItsOrder) {
    using Call = void (*)();
    const auto list = SystemClearList();
    const auto at = [&list](Call call) { return std::ranges::find(list, call) - list.begin(); };
    ASSERT_GE(list.size(), 17u);
    EXPECT_EQ(list[0], Call(ConfigManager::Clear));
    EXPECT_EQ(list[11], Call(UserCreateAndLoginTask::Clear));
    EXPECT_EQ(list[15], Call(BootTask::Clear));
    EXPECT_EQ(list[17], Call(title::FirstDownloadTask::Clear));
    // The free live's scene data and clean-up flag go between the free battle's and the co-op live's.
    EXPECT_EQ(list[29], SceneDoors::StateOf(SceneType::FreeLiveBattleScene)->clear);
    EXPECT_EQ(list[30], SceneDoors::StateOf(SceneType::FreeLiveScene)->clear);
    EXPECT_EQ(list[31], SceneDoors::StateOf(SceneType::CoopLiveScene)->clear);
    EXPECT_EQ(at(PlayerState::Clear) + 1, at(MngAndroidBackKey::Clear));
    EXPECT_EQ(at(MngAndroidBackKey::Clear) + 1, at(IdolModelManager::Clear));
    EXPECT_EQ(list.back(), SceneDoors::StateOf(SceneType::CampusScene)->clear);
}

// The other way round: a screen that a list names takes its call from what it states, and one that states
// nothing stops the start.
TEST(Wiring, NamesOnlyScreensThatStateTheirCalls) {
    EXPECT_NO_THROW(SystemClearList());
    EXPECT_NO_THROW(LoadingList());
    EXPECT_NO_THROW(DownloadingList());
    EXPECT_TRUE(Lists(SystemClearList(), SceneDoors::StateOf(SceneType::DeckEditScene)->clear));
    EXPECT_TRUE(Lists(LoadingList(), SceneDoors::StateOf(SceneType::HomeScene)->isLoading));
}

// What the return to the title stops, in order. The music, the effects and the tips stop through calls of
// their own (nullptr here), since their stops take arguments.
TEST(Wiring, StartsOverInTheOrderOfItsSteps) {
    using Call = void (*)();
    const std::vector<Call> expected = {
        CardImageLoader::Clear,
        nullptr,
        nullptr,
        Protocol::Cancel,
        WebSocketProtocol::Clear,
        LocalSystemScene::Clear,
        LocalDialogScene::Clear,
        LocalErrorDialogScene::Clear,
        SystemInitializer::Clear,
        SystemScene::Clear,
        ThreeDBackgroundScene::Clear,
        MiddlewareSoundManager::Clear,
        SoundFiles::RefreshTempDirectory,
        nullptr,
        WebViewDialogUI::Close,
    };
    const auto list = StartOverList();
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i]) {
            EXPECT_EQ(list[i], expected[i]) << "step " << i + 1;
        }
    }
    // The contact form and the level table are the initializer's to clear, so that clearing it alone does.
    for (const Call call : {Call(ContactTask::Clear), Call(PlayerLevelTable::Clear)}) {
        EXPECT_TRUE(Lists(SystemClearList(), call));
        EXPECT_FALSE(Lists(StartOverList(), call));
    }
}

// A text looked up before the tables were read again is forgotten on the way back to the title.
TEST(Wiring, TheReturnToTheTitleReadsTheSystemTextsAfresh) {
    SystemTextTable::LoadFromCsv("COMMON,BLUE,Blue\n");
    EXPECT_EQ(ToText(SYSTEM_TEXT_ID::COMMON_BLUE), "Blue");
    SystemTextTable::LoadFromCsv("COMMON,BLUE,Azure\n");
    EXPECT_EQ(ToText(SYSTEM_TEXT_ID::COMMON_BLUE), "Blue") << "until the return to the title";
    SystemInitializer::SetClearList(SystemClearList());
    SystemInitializer::Clear();
    SystemInitializer::SetClearList({});
    EXPECT_EQ(ToText(SYSTEM_TEXT_ID::COMMON_BLUE), "Azure");
    SystemTextTable::LoadFromCsv("");
    SystemTextIdExt::Clear();
}

// Buttons refuse taps while a scene loads, a request or the real-time link is busy, an outside service works
// or the movie list loads, in that order; a card picture that loads leaves them free.
TEST(Wiring, ButtonsWaitForTheBusyStatesInOrder) {
    using Check = bool (*)();
    const Check expected[] = {LevelLoader::IsLoading,
                              SceneBase::IsNotLoadedAll,
                              Protocol::IsSending,
                              WebSocketProtocol::IsSending,
                              RemoteNotificationRegistrar::IsRegistering,
                              SocialGameNetwork::IsProcessing,
                              MovieDataLoader::IsLoading};
    EXPECT_TRUE(std::ranges::equal(TapBlockList(), expected));
    EXPECT_FALSE(Lists(TapBlockList(), Check(LoadCardImageTask::IsLoading)));
    EXPECT_TRUE(Lists(LoadingList(), Check(LoadCardImageTask::IsLoading))) << "the indicator still shows";
    // The back key waits for all that the indicator shows, a card picture included, for a fade and for a
    // tutorial message that shows text only.
    const Check backKeyBlocks[] = {ConnectingUI::IsLoading, FadeManager::IsActive, TutorialMessageUI::IsOpen};
    EXPECT_TRUE(std::ranges::equal(BackKeyBlockList(), backKeyBlocks));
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
