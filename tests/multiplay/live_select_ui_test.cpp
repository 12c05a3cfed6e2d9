#include "multiplay/coop_room_create/live_select_ui.h"

#include <gmock/gmock.h>

namespace kelm::coop_room_create {
namespace {

// The tabs hold the lives of the server's live types 5 (normal) and 6 (event).
TEST(LiveSelectUITest, EachTabShowsItsLiveType) {
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::NORMAL)), 5);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::EVENT)), 6);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(static_cast<LiveSelectUI::TabType>(7))), 0);
}

} // namespace
} // namespace kelm::coop_room_create
