/*
 * Pins the CHEAT_COMMAND enum and its helpers to fixed numbers, names and list contents, so that a
 * renumbered, renamed or dropped command shows up here.
 */
#include "core/enums/cheat_command.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace kelm {
namespace {

TEST(CheatCommands, TravelAsTheirNamesAndEveryMissGivesTheFirst) {
    using Utils = CheatCommandUtils;
    EXPECT_EQ(Utils::ToUpper(CHEAT_COMMAND::UPDATE_TUTORIAL_FLAG), "UPDATE_TUTORIAL_FLAG");
    EXPECT_EQ(Utils::ToLower(CHEAT_COMMAND::UPDATE_STAMINA), "update_stamina");
    EXPECT_EQ(Utils::ToComment(CHEAT_COMMAND::LIVE_SKIP), "ライブスキップ(強制勝利)");
    EXPECT_EQ(static_cast<i32>(CHEAT_COMMAND::UPDATE_EVENT_POINT), 80);
    EXPECT_EQ(static_cast<i32>(Utils::FromString("UPDATE_ROOM_EXPIRE")), 95);
    // The lookup minds case: "update_stamina" is what ToLower gives, yet it misses. A miss returns
    // a real command, so a caller cannot tell it from STAMINA_MAX.
    for (const char* miss : {"update_stamina", "SIZEOF", "", "NOPE"})
        EXPECT_EQ(Utils::FromString(miss), CHEAT_COMMAND::STAMINA_MAX) << miss;

    EXPECT_EQ(Utils::ToUpper(CHEAT_COMMAND::SIZEOF), "");
    EXPECT_EQ(Utils::ToLower(CHEAT_COMMAND::SIZEOF), "_ERROR");
    EXPECT_EQ(Utils::ToComment(CHEAT_COMMAND::SIZEOF), "");
    EXPECT_EQ(Utils::List().size(), 93u);
    EXPECT_EQ(Utils::List().front(), CHEAT_COMMAND::STAMINA_MAX);
    // This last entry has number 95 but stands at index 92, so a position is not a value.
    EXPECT_EQ(Utils::List().back(), CHEAT_COMMAND::UPDATE_ROOM_EXPIRE);
    EXPECT_EQ(Utils::ListWithoutNone(), Utils::List());

    // One comparer type serves as both hash and equality.
    const std::unordered_set<CHEAT_COMMAND, CheatCommandComparer, CheatCommandComparer> set(
        Utils::List().begin(), Utils::List().end());
    EXPECT_EQ(set.size(), 93u);
    EXPECT_EQ(CheatCommandComparer().GetHashCode(CHEAT_COMMAND::CAMPUS_EVENT_RESET), 94);
}

} // namespace
} // namespace kelm
