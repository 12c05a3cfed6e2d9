/*
 * Builds one record through the ordered constructor and one by default, then reads the members
 * back. What the two sides are given differs throughout, so swapped arguments of the same type
 * fail an expectation.
 */
#include "doors/live_vs_scene.h"

#include "userdata/player/multi_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The openers hand the eleven values by place; each side's name, cards and record land on that side.
TEST(LiveVsSceneData, TheOrderedConstructorKeepsEachValueOnItsSide) {
    const auto mine = New<MultiBattleData>(MultiBattleDataP{.win = 3, .rank = 2, .point = 40});
    const auto rival = New<MultiBattleData>(MultiBattleDataP{.win = 9, .rank = 5, .point = 120});
    int completed = 0;
    // The cards are null pointers, as only the list lengths, 2 and 5, tell the sides apart.
    const LiveVsSceneData data({}, "Aoi", List<Ptr<ICardData>>(2), nullptr, mine, "Rin",
                               List<Ptr<ICardData>>(5), rival, true, 5.0f, [&completed] { ++completed; });
    EXPECT_EQ(data.m_myName, "Aoi");
    EXPECT_EQ(data.m_rivalName, "Rin");
    EXPECT_EQ(data.m_myCardList.size(), 2u);
    EXPECT_EQ(data.m_rivalCardList.size(), 5u);
    // One figure of each record is enough: the rival has 9 wins, not 3, and the player 40 points,
    // not 120.
    EXPECT_EQ(data.m_myMultiBattleData->Win(), 3u);
    EXPECT_EQ(data.m_rivalMultiBattleData->Point(), 120u);
    EXPECT_TRUE(data.m_isFadeOut);
    EXPECT_EQ(data.m_duration, 5.0f);
    // A count of 1 after this call also shows that the constructor did not run the callback.
    data.m_onCompleted();
    EXPECT_EQ(completed, 1);

    const LiveVsSceneData empty;
    EXPECT_TRUE(empty.m_activeMasterSkillList.empty());
    EXPECT_TRUE(empty.m_myName.empty() && empty.m_rivalName.empty());
    EXPECT_TRUE(empty.m_myCardList.empty() && empty.m_rivalCardList.empty());
    EXPECT_FALSE(empty.m_myMultiBattleData || empty.m_rivalMultiBattleData);
    EXPECT_FALSE(empty.m_isFadeOut);
    EXPECT_FALSE(empty.m_duration);
}

} // namespace
} // namespace kelm
