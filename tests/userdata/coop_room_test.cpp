#include "userdata/rooms/coop_room_data.h"
#include "userdata/rooms/room_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

/// Main card 1, unit cards 2 to 5, then an empty slot and card 6.
CoopRoomUserData MemberAt(POSITION_TYPE seat) {
    RoomUserDataP data{.position_type = seat, .deck_data = {{.card_uniqid = 1}}};
    for (const u64 id : {2, 3, 4, 5, 0, 6})
        data.deck_data.under_card_list.push_back({List<CardDataP>(id != 0, {.card_uniqid = id})});
    return CoopRoomUserData(data);
}

TEST(CoopRoomUser, TheMainCardStandsAtTheMembersSeat) {
    const CoopRoomUserData member = MemberAt(POSITION_TYPE::RIGHT_SIDE);
    EXPECT_THAT(SelectUniqId(member.MainList()), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_THAT(SelectUniqId(member.DefUnderList()), ElementsAre(0, 6));

    const CoopRoomUserData standIn(member, POSITION_TYPE::LEFT_FRONT);
    EXPECT_THAT(SelectUniqId(standIn.MainList()), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_NE(standIn.MainCard(), member.MainList()[1]);
}

TEST(CoopRoomUser, SurvivesSlotsThatDoNotExist) {
    CoopRoomUserData member = MemberAt(POSITION_TYPE::CENTER);
    member.ChangeUnderCard({.card_uniqid = 7}, 0);
    member.ChangeUnderCard({.card_uniqid = 8}, 5);
    member.ChangeUnderCard({.card_uniqid = 9}, 200);
    for (const int index : {-1, 1, 6}) member.RemoveUnderCard(index);
    EXPECT_THAT(SelectUniqId(member.UnderCardList()), ElementsAre(7, 0, 4, 5, 8, 9));
}

// The host is asked to start short of a full room with time left; a full room, or one whose time is up,
// starts by itself; nothing happens while somebody is not ready.
TEST(LiveStartWayTest, AsksShortOfAFullRoomAndStartsAFullOrLateOne) {
    using enum LiveStartWay;
    struct Case {
        List<u8> readyFlags;
        bool isTimeLimit;
        LiveStartWay way;
    };
    const Case cases[] = {
        {{1}, false, ASK},
        {{1, 1, 1}, false, ASK},
        {{1, 1, 1, 1, 1}, false, START},
        {{1, 1, 1, 1, 0}, false, WAIT},
        {{1, 0, 1}, true, WAIT},
        {{1, 1, 1}, true, START},
        {{1}, true, START},
        {{}, true, WAIT},
        {{0}, false, WAIT},
    };
    for (const Case& each : cases) {
        PtrList<CoopRoomUserData> members;
        for (const u8 flag : each.readyFlags)
            members.push_back(New<CoopRoomUserData>(RoomUserDataP{
                .position_type = static_cast<POSITION_TYPE>(members.size() + 1), .ready_flag = flag}));
        EXPECT_EQ(ToLiveStartWay(members, each.isTimeLimit), each.way)
            << each.readyFlags.size() << " members, time up " << each.isTimeLimit;
    }
}

// The room list sorts by a stable key and shows a descending order as the ascending one reversed, so that
// rooms of equal rank also swap places.
TEST(RoomSortTest, ReversesTheWholeAscendingOrderWhenDescending) {
    PtrList<RoomSummaryData> rooms;
    const u16 levels[] = {3, 7, 3, 9};
    for (u32 id = 1; id <= 4; ++id)
        rooms.push_back(
            New<RoomSummaryData>(RoomSummaryDataP{.room_id = id, .player_level = levels[id - 1]}));
    const auto sorted = [&](bool isDesc) {
        List<u32> ids;
        for (const auto& room : SortAtData(rooms, RoomSortData({}, RoomSortType::PRODUCER_LEVEL, isDesc)))
            ids.push_back(room->RoomId());
        return ids;
    };
    EXPECT_THAT(sorted(false), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(sorted(true), ElementsAre(4, 2, 3, 1));
}

} // namespace
} // namespace kelm
