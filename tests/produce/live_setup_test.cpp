#include <gtest/gtest.h>

#include "master/player/const.h"
#include "produce/live_setup/total_param_ui.h"

namespace kelm {
namespace {

TEST(TotalParamArrow, ComparesWhatTheItemsAddWithTheShareOfTheDeckThatTheConstantGives) {
    using enum TotalParamArrowType;
    // In units of 1/10000: a tenth of the deck's total.
    ConstTable::LoadFromCsv("LIVE_SETUP_TOTAL_PARAM_ARROW_RATE,1000\n");
    const struct {
        u32 deck;
        i32 added;
        TotalParamArrowType arrow;
    } cases[] = {
        {30000, -3001, DOWN},
        {30000, -3000, DOWN},
        {30000, -2999, DOWN_SMALL},
        {30000, -1, DOWN_SMALL},
        {30000, 0, DEFAULT},
        {30000, 1, UP_SMALL},
        {30000, 2999, UP_SMALL},
        {30000, 3000, UP},
        {12345, 1234, UP_SMALL},
        {12345, 1235, UP},
        {12345, -1234, DOWN_SMALL},
        {12345, -1235, DOWN},
        // Without a deck the share is 0, and no items already count as lowering it.
        {0, 0, DOWN},
        {0, 1, UP},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTotalScoreArrowType(c.deck, c.added), c.arrow) << c.deck << " " << c.added;

    ConstTable::LoadFromCsv("LIVE_SETUP_TOTAL_PARAM_ARROW_RATE,0\n");
    EXPECT_EQ(GetTotalScoreArrowType(30000, 0), DOWN);
    EXPECT_EQ(GetTotalScoreArrowType(30000, 1), UP);
}

} // namespace
} // namespace kelm
