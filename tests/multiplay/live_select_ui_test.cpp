#include "multiplay/coop_room_create/live_select_ui.h"

#include "master/live/coop_live.h"
#include "userdata/rooms/room_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_room_create {
namespace {

// The tabs hold the lives of the server's live types 5 (normal) and 6 (event).
TEST(LiveSelectUITest, EachTabShowsItsLiveType) {
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::NORMAL)), 5);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::EVENT)), 6);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(static_cast<LiveSelectUI::TabType>(7))), 0);
}

// The page preselects the live it was asked for, else the first on offer, else none.
TEST(PreselectLiveTest, TakesTheLiveAskedForElseTheFirst) {
    CoopLiveTable::LoadFromCsv("3\n5\n7\n");
    const PtrList<CoopLiveData> lives{New<CoopLiveData>(3), New<CoopLiveData>(5), New<CoopLiveData>(7)};
    struct Case {
        PtrList<CoopLiveData> offer;
        u32 asked, chosen;
    };
    const Case cases[] = {{lives, 0, 3}, {lives, 9, 3}, {lives, 5, 5}, {lives, 7, 7}, {{}, 5, 0}};
    for (const Case& each : cases) {
        Selectable<Ptr<CoopLiveData>> selected{nullptr};
        int calls = 0;
        selected.mChanged = [&] { ++calls; };
        PreselectLive(selected, each.offer, each.asked);
        EXPECT_EQ(selected.Value() ? selected.Value()->LiveId() : 0u, each.chosen) << "asked " << each.asked;
        EXPECT_EQ(calls, 0);
    }
}

struct Pages : PagedPopup {
    using PagedPopup::Neighbour;
    void Paging(int) override {}
};

// The detail's arrows go round the ends. A live that is not on the list stands at index -1, so that the next
// is the first and the one before is the second from the end.
TEST(NeighbourTest, GoesRoundTheEnds) {
    const List<int> lives{3, 5, 7};
    struct Case {
        int shown, offset, next;
    };
    const Case cases[] = {{3, -1, 7}, {7, 1, 3}, {5, 1, 7}, {5, -1, 3}, {9, 1, 3}, {9, -1, 5}};
    for (const Case& each : cases)
        EXPECT_EQ(Pages::Neighbour(lives, each.offset, [&](int live) { return live == each.shown; }),
                  each.next)
            << each.shown << " by " << each.offset;
}

} // namespace
} // namespace kelm::coop_room_create
