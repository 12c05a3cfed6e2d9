#include "doors/free_live_battle_scene.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The player is the host of a free battle: two or three rates not below the opponent's win, a tie included.
TEST(FreeLiveBattleResultData, ThePlayerWinsWithTwoOfThreeRatesAndTakesATie) {
    struct Case {
        VoltageRates mine, rival;
        bool isWin;
    } const cases[] = {
        {{50, 50, 50}, {50, 50, 50}, true},
        {{51, 50, 10}, {49, 50, 90}, true},
        {{60, 40, 50}, {40, 60, 51}, false},
        {{100, 0, 0}, {0, 100, 100}, false},
    };
    for (const Case& each : cases) {
        const FreeLiveBattleResultData result{
            New<DummyScoreData>(1, 2, 3), New<DummyScoreData>(), each.mine, each.rival, 2, 7, 1, 3, {}};
        EXPECT_EQ(result.m_isWin, each.isWin) << each.mine.Vocal << " " << each.rival.Vocal;
        EXPECT_EQ(result.m_isLose, !each.isWin);
    }
    const FreeLiveBattleResultData empty;
    EXPECT_TRUE(empty.m_isWin);
    EXPECT_FALSE(empty.m_isLose);
    EXPECT_EQ(empty.m_myScoreData->Values(), (Scores{0, 0, 0}));
    EXPECT_EQ(empty.m_rivalVoltageData, (VoltageRates{50, 50, 50}));
}

} // namespace
} // namespace kelm
