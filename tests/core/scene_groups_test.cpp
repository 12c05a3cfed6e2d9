/*
 * Checks that the scene groups divide up the scenes, each scene in exactly one group, and that
 * looking up a scene's group gives the expected folder and build flag, or nothing for a value in
 * no group.
 */
#include "core/enums/scene_groups.h"

#include <gtest/gtest.h>

#include <map>

namespace kelm {
namespace {

// A scene in no group has no place in the content, and one in two groups gets whichever comes first.
TEST(SceneGroups, HoldEveryScene) {
    std::map<SceneType, int> counts;
    std::map<string_view, int> folders;
    for (const SceneGroup& group : SceneGroups()) {
        EXPECT_FALSE(group.scenes.empty()) << group.folder;
        EXPECT_FALSE(group.sources.empty()) << group.folder;
        // Several groups may have an empty folder; a named folder belongs to one group.
        if (!group.folder.empty()) {
            EXPECT_EQ(++folders[group.folder], 1) << group.folder << " is two groups";
        }
        for (const SceneType scene : group.scenes) ++counts[scene];
    }
    // This must come before the loop below, where counts[scene] adds an entry for a scene that no
    // group holds.
    EXPECT_EQ(counts.size(), EnumValues<SceneType>().size()) << "a group holds a value that is no scene";
    for (const SceneType scene : EnumValues<SceneType>())
        EXPECT_EQ(counts[scene], 1) << EnumName(scene) << " is not in exactly one group";
}

TEST(SceneGroups, GiveAScenesFolder) {
    const std::tuple<int, const char*, bool> cases[] = {
        {0, "", true},       {15, "", true},       {16, "adventure", false},
        {41, "home", false}, {106, "shop", false}, {132, "viewer", false},
    };
    for (const auto& [value, folder, isInBuild] : cases) {
        const SceneGroup* group = GroupOf(static_cast<SceneType>(value));
        ASSERT_TRUE(group) << value;
        EXPECT_EQ(group->folder, folder) << value;
        EXPECT_EQ(group->isInBuild, isInBuild) << value;
    }
    // 14 is below values that do have a group, so the look-up must allow for gaps.
    EXPECT_FALSE(GroupOf(static_cast<SceneType>(14)));
    const int pastTheLast = static_cast<int>(EnumValues<SceneType>().back()) + 1;
    EXPECT_FALSE(GroupOf(static_cast<SceneType>(pastTheLast))) << "a value past the last scene is no scene";
}

} // namespace
} // namespace kelm
