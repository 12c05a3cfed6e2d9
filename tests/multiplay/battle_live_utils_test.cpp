#include "multiplay/battle_live/battle_live_utils.h"

#include "core/sequence.h"
#include "support/player_test.h"

#include <gtest/gtest.h>

namespace kelm::battle_live {
namespace {

using BattleLiveUtilsTest = OfflinePlayerTest;

// The room hands the rival's ten cards in one list: five mains, then five unders. An empty entry is an
// empty place, and a short list leaves the places it lacks empty.
TEST_F(BattleLiveUtilsTest, TheRivalsCardsSplitIntoHerMainAndUnderPlaces) {
    const struct {
        List<u32> allCardIds; // 0 for an empty entry
        List<u32> mainIds, underIds;
    } cases[] = {
        {{101, 201, 301, 401, 501, 102, 202, 302, 402, 502},
         {101, 201, 301, 401, 501},
         {102, 202, 302, 402, 502}},
        {{101, 0, 301, 401, 501, 102, 202, 0, 402, 502}, {101, 0, 301, 401, 501}, {102, 202, 0, 402, 502}},
        {{101, 201, 301, 401, 501, 102}, {101, 201, 301, 401, 501}, {102, 0, 0, 0, 0}},
        {{0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    const auto ids = [](const PtrList<BattleCardData>& cards) {
        return Select(cards, [](const Ptr<BattleCardData>& card) { return card ? card->CardId() : 0u; });
    };
    for (const auto& [allCardIds, mainIds, underIds] : cases) {
        const PtrList<CardData> all =
            Select(allCardIds, [](u32 id) { return id ? New<CardData>(id) : nullptr; });
        EXPECT_EQ(ids(BattleLiveUtils::GetRivalMainCardList(all)), mainIds) << allCardIds.size();
        EXPECT_EQ(ids(BattleLiveUtils::GetRivalUnderCardList(all)), underIds) << allCardIds.size();
    }
}

TEST(BattleLivePlayerInfo, TheHostIsThePlayerWhoseIdIsTheHosts) {
    const BattleLivePlayerInfo host(7, 7), guest(7, 9);
    EXPECT_TRUE(host.IsHost());
    EXPECT_FALSE(host.IsGest());
    EXPECT_FALSE(guest.IsHost());
    EXPECT_TRUE(guest.IsGest());
    EXPECT_TRUE(guest.IsMyUserId(7));
    EXPECT_FALSE(guest.IsMyUserId(9));
    EXPECT_EQ(guest.HostUserId(), 9u);
}

} // namespace
} // namespace kelm::battle_live
