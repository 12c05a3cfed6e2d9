#include "multiplay/coop_live/coop_live_utils.h"

#include "master/texts/system_text.h"
#include "userdata/rooms/coop_room_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_live {
namespace {

// A computer's seat carries the host's name, and is told apart on screen by its number.
TEST(CoopLiveUtilsTest, AComputerSeatIsNamedAfterTheHostWithItsNumber) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COOP_LIVE,CPU_NAME_FORMAT,{0} (CPU {1})\n");
    RoomUserDataP record;
    record.player_summary_data.name = "Mio";
    const auto host = New<CoopRoomUserData>(record);
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, true, 1)), "Mio (CPU 1)");
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, true, 3)), "Mio (CPU 3)");
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, false, -1)), "Mio");
}

} // namespace
} // namespace kelm::coop_live
