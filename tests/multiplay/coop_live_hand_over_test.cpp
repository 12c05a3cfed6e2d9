#include "app/frame_test.h"
#include "base/checkout.h"
#include "doors/live_vs_scene.h"
#include "master/master_manager.h"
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
    record.player_summary_data->user_id = base;
    record.deck_data->main_card_data =
        CardDataP{.card_uniqid = base + static_cast<u64>(position), .card_id = 101};
    for (const POSITION_TYPE each : {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE})
        if (each != position)
            record.deck_data->under_card_list.push_back(
                {.card_data = {{.card_uniqid = base + static_cast<u64>(each), .card_id = 101}}});
    for (int i = 0; i < 5; ++i) record.deck_data->under_card_list.emplace_back();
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

// A card moved in the room from one place of the host's unit into an empty one leaves its old place empty.
// The computer seat on that place plays a copy of the blank card, and none of its under cards is empty.
TEST(CreateCoopLiveSceneDataTest, AnEmptyPlaceOfTheHostsUnitGivesAComputerSeatTheBlankCard) {
    const Ptr<CoopRoomUserData> host = Member(CENTER);
    host->RemoveUnderCard(0);
    const PtrList<CoopRoomUserData> members{host, Member(RIGHT_SIDE)};
    const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{}), members);
    const CoopLiveSceneData live = CoopRoomGuestScene::CreateCoopLiveSceneData(room, members, CENTER, {}, 3);
    EXPECT_THAT(SeatsOf(live),
                testing::ElementsAre(Seat{CENTER, -1, 11}, Seat{RIGHT_SIDE, -1, 55}, Seat{LEFT_FRONT, 1, 0},
                                     Seat{RIGHT_FRONT, 2, 13}, Seat{LEFT_SIDE, 3, 14}));
    EXPECT_NE(live.m_mainCardDict.At(LEFT_FRONT), CardData::DUMMY()) << "a copy, which the live may change";
    List<u64> unders;
    for (const Ptr<CardData>& card : live.m_underCardDict.At(LEFT_FRONT)) {
        ASSERT_TRUE(card);
        unders.push_back(card->UniqId());
    }
    EXPECT_THAT(unders, testing::ElementsAre(11, 13, 14, 15, 13, 14, 15));
}

// The computer seats are the host's, and the host is the member on the centre: a room without one cannot
// fill its empty seats, and its live is not made.
TEST(CreateCoopLiveSceneDataTest, ARoomWithoutACentreMemberHasNoHostForItsEmptySeats) {
    const PtrList<CoopRoomUserData> members{Member(LEFT_FRONT)};
    const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{}), members);
    EXPECT_ANY_THROW(CoopRoomGuestScene::CreateCoopLiveSceneData(room, members, LEFT_FRONT, {}, 3));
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

/// The room's way out to the versus introduction and the live, over the sample tables, with stand-ins for the
/// two scenes.
class MoveToCoopLiveSceneTest : public FrameTest {
protected:
    MoveToCoopLiveSceneTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        for (const char* scene : {"LiveVsScene", "CoopLiveScene"})
            AddAsset(fmt::format("Scenes/{}.xml", scene), fmt::format(R"(<Object name="{}"/>)", scene));
    }
    ~MoveToCoopLiveSceneTest() override { MasterManager::Clear(); }
};

// The versus introduction shows the members' cards first, in the room's order, then the computer seats' in
// position order, with mine large and the unit names of the text table; once it is over, the live opens with
// the same seats.
TEST_F(MoveToCoopLiveSceneTest, TheVersusShowsTheMembersThenTheComputerSeatsAndOpensTheLive) {
    const PtrList<CoopRoomUserData> members{Member(RIGHT_SIDE), Member(CENTER)};
    const CoopRoomData room(1, 0, New<RoomSettingData>(RoomSettingDataP{.live_id = 1}), members);
    CoopRoomGuestScene::MoveToCoopLiveScene(room, members, RIGHT_SIDE, {}, 3, 5);
    StepUntil([] { return !Scenes::IsLoading(); });
    ASSERT_TRUE(LiveVsDoor::door.Pending());
    LiveVsSceneData versus = *LiveVsDoor::door.Pending();
    EXPECT_EQ(versus.m_myName, "Your Unit");
    EXPECT_EQ(versus.m_rivalName, "Rival Unit");
    EXPECT_EQ(versus.m_rivalCardList.size(), 5u);
    EXPECT_TRUE(versus.m_isFadeOut);
    EXPECT_EQ(versus.m_duration, 5.f);
    EXPECT_FALSE(versus.m_myMultiBattleData);
    EXPECT_FALSE(versus.m_rivalMultiBattleData);

    versus.m_onCompleted();
    StepUntil([] { return !Scenes::IsLoading(); });
    ASSERT_TRUE(CoopLiveDoor::door.Pending());
    const CoopLiveSceneData& live = *CoopLiveDoor::door.Pending();
    List<u64> shown;
    for (const POSITION_TYPE position : {RIGHT_SIDE, CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE}) {
        const Ptr<CardData>& card = live.m_mainCardDict.At(position);
        const size_t index = shown.size();
        ASSERT_LT(index, versus.m_myCardList.size());
        EXPECT_TRUE(versus.m_myCardList[index] == card) << "card " << index;
        shown.push_back(card->UniqId());
    }
    EXPECT_THAT(shown, testing::ElementsAre(55, 11, 12, 13, 14));
    EXPECT_EQ(versus.m_myCardList.size(), 5u);
    EXPECT_TRUE(versus.m_myCenterCardData == live.m_mainCardDict.At(RIGHT_SIDE));
    EXPECT_EQ(live.m_myPostionType, RIGHT_SIDE);
    EXPECT_EQ(live.m_appealTimingPattrenId, 3u);
}

} // namespace
} // namespace kelm::coop_room
