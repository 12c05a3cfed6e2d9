/*
 * Drives the master data loader with a source that only records each asked key and its callback,
 * so a test decides when, and in which order, the tables arrive. LoadAll is called first, then the
 * recorded callbacks are run with CSV text or an empty string while the completion callback and
 * the loading flag are watched. The loader and its tables are static and outlive a test, so the
 * fixture clears them before each one. The local tables take another path: they are read from the
 * mounted assets within the call and ask the source for nothing.
 */
#include "master/master_manager.h"

#include "master/player/player_level.h"
#include "master/sound/sound.h"
#include "platform/assets/assets.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <map>

namespace kelm {
namespace {

class MasterManagerTest : public testing::Test {
protected:
    MasterManagerTest() {
        MasterManager::Clear();
        PlayerLevelTable::Clear();
        MasterManager::SetSource(
            [this](const string& key, Action<string_view> onText) { m_asked[key] = onText; });
    }
    ~MasterManagerTest() override {
        // The source captures this fixture, so it has to be gone before m_asked is destroyed.
        MasterManager::SetSource({});
        Assets::Clear();
    }

    std::map<string, Action<string_view>> m_asked;
};

TEST_F(MasterManagerTest, CompletesOnceTheLastTableHasArrived) {
    int completions = 0;
    MasterManager::LoadAll([&] { ++completions; });
    ASSERT_EQ(m_asked.size(), 139u);

    // Taking this callback out of the map holds one answer back: 138 of 139 tables arrive in the
    // loop and the load must still be open.
    const auto last = m_asked.extract("MasterData/player_level.csv").mapped();
    for (const auto& [key, onText] : m_asked) onText("");
    EXPECT_EQ(completions, 0);
    last("1,0,50,20\n2,100,51,21");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PlayerLevelTable::MaxLevel(), 2u);
    EXPECT_EQ(PlayerLevelTable::GetMaxStamina(2), 51u);
    // Level 3 lies past the last row and reads as 0.
    EXPECT_EQ(PlayerLevelTable::GetExp(3), 0u);
}

TEST_F(MasterManagerTest, LoadsOnceUntilItIsCleared) {
    MasterManager::LoadAll();
    m_asked.clear();
    bool isCompleted = false;
    MasterManager::LoadAll([&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    EXPECT_TRUE(m_asked.empty());

    MasterManager::Clear();
    MasterManager::LoadAll();
    EXPECT_EQ(m_asked.size(), 139u);
}

TEST_F(MasterManagerTest, CountsTheFullLoadAsUnderWayUntilItsCallbackHasReturned) {
    bool wasLoading = false;
    MasterManager::LoadAll([&] { wasLoading = MasterManager::IsLoadingAssetBundle(); });
    EXPECT_TRUE(MasterManager::IsLoadingAssetBundle());
    for (const auto& [key, onText] : m_asked) onText("");
    EXPECT_TRUE(wasLoading);
    EXPECT_FALSE(MasterManager::IsLoadingAssetBundle());
}

TEST_F(MasterManagerTest, ALoadBegunBeforeAClearStillCompletesAndEndsTheLoadingWhenItDoes) {
    int completions = 0;
    MasterManager::LoadAll([&] { ++completions; });
    // Empties the map as well, so that what the second load asks for can be counted alone.
    const auto before = std::exchange(m_asked, {});
    MasterManager::Clear();
    EXPECT_FALSE(MasterManager::IsLoadingAssetBundle());
    MasterManager::LoadAll([&] { completions += 10; });
    EXPECT_EQ(m_asked.size(), 139u) << "every table is asked for again";
    for (const auto& [key, onText] : before) onText("");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(MasterManager::IsLoadingAssetBundle())
        << "the end of a load lowers the flag, whichever load";
    for (const auto& [key, onText] : m_asked) onText("");
    EXPECT_EQ(completions, 11);
    EXPECT_FALSE(MasterManager::IsLoadingAssetBundle());
}

TEST_F(MasterManagerTest, LoadsTheLocalTablesAtOnceAndTakesAMissingOneAsEmpty) {
    LocalBgmTable::LoadFromCsv("TITLE");
    // Only the sound effects are mounted; the row TITLE loaded above must not survive.
    Assets::Mount(MakeMemorySource({{"Master/local_se", "CANCEL_01,SE_LOCAL,cancel,"}}));
    bool isCompleted = false;
    MasterManager::LoadLocalAll([&] { isCompleted = MasterManager::IsLoadingLocal(); });
    EXPECT_TRUE(isCompleted) << "the callback runs while the load still counts as under way";
    EXPECT_FALSE(MasterManager::IsLoadingLocal());
    EXPECT_EQ(LocalSeTable::FindAtSeType("CANCEL_01")->CueName(), "cancel");
    EXPECT_TRUE(LocalBgmTable::List().empty());
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(MasterManagerTest, RefusesAFolderThatLacksATable) {
    const test::TempFolder folder;
    EXPECT_THROW(MasterManager::LoadFolder(folder.Path()), Error);
}

} // namespace
} // namespace kelm
