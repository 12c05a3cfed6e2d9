#include "multiplay/coop_room/coop_room_guest_scene.h"

#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_room {
namespace {

using enum POSITION_TYPE;

/// A member on `position` whose unit holds the cards 10p+1 to 10p+5 by position, so that a card names both
/// its owner and its place; the member's own card is its main card.
Ptr<CoopRoomUserData> Member(POSITION_TYPE position) {
    const u64 base = 10 * static_cast<u64>(position);
    RoomUserDataP record;
    record.position_type = position;
    record.player_summary_data.user_id = base;
    record.deck_data.main_card_data = {.card_uniqid = base + static_cast<u64>(position), .card_id = 101};
    for (const POSITION_TYPE each : {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE})
        if (each != position)
            record.deck_data.under_card_list.push_back(
                {.card_data = {{.card_uniqid = base + static_cast<u64>(each), .card_id = 101}}});
    for (int i = 0; i < 5; ++i) record.deck_data.under_card_list.emplace_back();
    return New<CoopRoomUserData>(record);
}

struct Seat {
    POSITION_TYPE position;
    int comNumber;
    u64 mainCard;
    bool operator==(const Seat&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Seat& seat) {
    return out << static_cast<int>(seat.position) << " com " << seat.comNumber << " card " << seat.mainCard;
}

List<Seat> SeatsOf(const CoopLiveSceneData& live) {
    List<Seat> seats;
    for (const auto& [position, user] : live.m_userList)
        seats.push_back({position, user.ComNumber(), live.m_mainCardDict.At(position)->UniqId()});
    return seats;
}

// The members sit first, in the room's order; each empty seat goes to the computer in position order,
// numbered from 1, with the card that the centre's producer has on that position.
TEST(CreateCoopLiveSceneDataTest, FillsTheEmptySeatsWithTheCentresCardsInPositionOrder) {
    struct Case {
        List<POSITION_TYPE> members;
        List<Seat> seats;
    };
    const Case cases[] = {
        {{CENTER, RIGHT_FRONT},
         {{CENTER, -1, 11},
          {RIGHT_FRONT, -1, 33},
          {LEFT_FRONT, 1, 12},
          {LEFT_SIDE, 2, 14},
          {RIGHT_SIDE, 3, 15}}},
        {{CENTER},
         {{CENTER, -1, 11},
          {LEFT_FRONT, 1, 12},
          {RIGHT_FRONT, 2, 13},
          {LEFT_SIDE, 3, 14},
          {RIGHT_SIDE, 4, 15}}},
        {{RIGHT_SIDE, CENTER, LEFT_SIDE, LEFT_FRONT, RIGHT_FRONT},
         {{RIGHT_SIDE, -1, 55},
          {CENTER, -1, 11},
          {LEFT_SIDE, -1, 44},
          {LEFT_FRONT, -1, 22},
          {RIGHT_FRONT, -1, 33}}},
        // A room whose centre is empty has no host whose cards could fill the empty seats: no computer
        // seats are made.
        {{LEFT_FRONT}, {{LEFT_FRONT, -1, 22}}},
    };
    for (const Case& each : cases) {
        PtrList<CoopRoomUserData> members;
        for (const POSITION_TYPE position : each.members) members.push_back(Member(position));
        const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{}), members);
        EXPECT_THAT(SeatsOf(CoopRoomGuestScene::CreateCoopLiveSceneData(room, members, CENTER, {}, 3)),
                    testing::ElementsAreArray(each.seats))
            << each.members.size() << " members";
    }
}

// The live plays the cards as they were when it began: a change in the room afterwards does not reach it.
TEST(CreateCoopLiveSceneDataTest, TheLivesCardsAreCopies) {
    const PtrList<CoopRoomUserData> members{Member(CENTER), Member(LEFT_FRONT)};
    const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{}), members);
    const CoopLiveSceneData live =
        CoopRoomGuestScene::CreateCoopLiveSceneData(room, members, LEFT_FRONT, {}, 3);
    members[0]->ChangeMainCard({.card_uniqid = 99, .card_id = 101});
    members[1]->MainCard()->SetAbility(7, 0, 0, 0);
    EXPECT_EQ(live.m_mainCardDict.At(CENTER)->UniqId(), 11u);
    EXPECT_EQ(live.m_mainCardDict.At(LEFT_FRONT)->AbilityId1(), 0u);
    EXPECT_EQ(live.m_myPostionType, LEFT_FRONT);
    EXPECT_EQ(live.m_appealTimingPattrenId, 3u);
}

// The under cards go into a list of the live's own, which holds the member's cards themselves.
TEST(CreateCoopLiveSceneDataTest, TheUnderCardsAreTheMembersInANewList) {
    const PtrList<CoopRoomUserData> members{Member(CENTER)};
    const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{}), members);
    const CoopLiveSceneData live = CoopRoomGuestScene::CreateCoopLiveSceneData(room, members, CENTER, {}, 3);
    const PtrList<CardData>& unders = live.m_underCardDict.At(CENTER);
    ASSERT_EQ(unders.size(), members[0]->UnderCardList().size());
    ASSERT_FALSE(unders.empty());
    EXPECT_NE(&unders, &members[0]->UnderCardList());
    for (size_t i = 0; i < unders.size(); ++i) EXPECT_EQ(unders[i], members[0]->UnderCardList()[i]);
}

} // namespace
} // namespace kelm::coop_room
