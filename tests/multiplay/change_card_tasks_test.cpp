#include "multiplay/coop_room/change_card_tasks.h"

#include <gmock/gmock.h>

namespace kelm::coop_room {
namespace {

// A main card of another seat travels as an under card: its place among the player's under cards, which leave
// out the player's own seat.
TEST(UnderSlotOfMainIndexTest, CountsTheSeatsBeforeItWithoutThePlayersOwn) {
    using enum POSITION_TYPE;
    struct Case {
        POSITION_TYPE me;
        int mainIndex;
        int slot;
    };
    const Case cases[] = {
        {RIGHT_FRONT, 0, 1}, {RIGHT_FRONT, 1, 2}, {RIGHT_FRONT, 3, 3}, {RIGHT_FRONT, 4, 4},
        {CENTER, 1, 1},      {CENTER, 4, 4},      {RIGHT_SIDE, 0, 1},  {RIGHT_SIDE, 3, 4},
    };
    for (const Case& each : cases)
        EXPECT_EQ(UnderSlotOfMainIndex(each.mainIndex, each.me), each.slot)
            << "seat " << static_cast<int>(each.me) << ", main index " << each.mainIndex;
}

} // namespace
} // namespace kelm::coop_room
