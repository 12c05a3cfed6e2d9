#include "app/frame_test.h"
#include "base/checkout.h"
#include "doors/ability_edit_scene.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "master/master_manager.h"
#include "multiplay/coop_room/change_card_tasks.h"
#include "support/room_link.h"
#include "userdata/cards/card_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/managers/mng_card_data.h"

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

// A tapped under slot changes a main card when its card is one of the five, found by id; an empty slot is a
// main place only when it is that place's own slot, though an empty main place is listed as 0 as well.
TEST(MainIndexOfUnderSlotTest, AnEmptySlotIsAMainPlaceOnlyWhereThatPlaceIsShown) {
    using enum POSITION_TYPE;
    struct Case {
        POSITION_TYPE me;
        List<u64> mains;
        u64 card;
        int underIndex;
        int mainIndex;
    };
    const Case cases[] = {
        {CENTER, {1, 2, 3, 4, 5}, 3, 7, 2},     {CENTER, {1, 2, 3, 4, 5}, 9, 1, -1},
        {CENTER, {1, 0, 3, 4, 5}, 0, 6, -1},    {CENTER, {1, 0, 3, 4, 5}, 0, 0, 1},
        {CENTER, {1, 0, 3, 0, 5}, 0, 2, 3},     {CENTER, {1, 0, 3, 4, 5}, 0, 2, -1},
        {RIGHT_SIDE, {0, 2, 3, 4, 5}, 0, 0, 0}, {LEFT_FRONT, {1, 2, 0, 4, 5}, 0, 1, 2},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MainIndexOfUnderSlot(each.mains, each.card, each.underIndex, each.me), each.mainIndex)
            << "seat " << static_cast<int>(each.me) << ", card " << each.card << ", slot " << each.underIndex;
}

/// The room, with stand-ins for the editors that open over it.
class LooksTaskTest : public FrameTest {
protected:
    LooksTaskTest() {
        for (const char* scene : {"CostumeEditScene", "AbilityEditScene"})
            AddAsset(fmt::format("Scenes/{}.xml", scene), fmt::format(R"(<Object name="{}"/>)", scene));
        Show(R"(<Widget name="room"/>)");
        room = Get<Transform>("room")->GetSceneObject();
        CardDataP data;
        data.card_uniqid = 7;
        data.costume_bodyid = 101;
        data.ability_id1 = 11;
        card = New<CardData>(data);
    }

    Ref<SceneObject> room;
    Ptr<CardData> card;
    List<string> heard;
};

// Once the editor has saved, the player's main card takes what it saved and the room redraws at once; the
// room server is told after that, from the card, and its answer leaves the editor.
TEST_F(LooksTaskTest, TheRoomRedrawsWhenTheEditorSavesAndIsToldAfter) {
    ChangeCostumeTask costume;
    costume.m_roomRoot = room;
    costume.Play(COSTUME_TYPE::HEAD, card,
                 [this] { heard.push_back("redrawn " + fmt::to_string(card->CostumeHeadId())); });
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_FALSE(room->IsActiveSelf()) << "hidden under the editor";
    CostumeEditSceneData edit = *CostumeEditDoor::door.Pending();
    EXPECT_EQ(edit.m_tabType, COSTUME_TYPE::HEAD);
    EXPECT_FALSE(edit.m_canMove);
    CardDataP worn = card->Data();
    worn.costume_headid = 201;
    edit.m_onUpdate(New<CardData>(worn));
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201"));
    edit.m_onSend([this] { heard.push_back("left"); });
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201", "left")) << "offline, the room answers at once";

    heard.clear();
    ChangeAbilityTask ability;
    ability.m_roomRoot = room;
    ability.Play(card, [this] { heard.push_back("redrawn " + fmt::to_string(card->AbilityId1())); });
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_FALSE(room->IsActiveSelf());
    const AbilityEditSceneData abilities = *AbilityEditDoor::door.Pending();
    EXPECT_FALSE(abilities.m_canMove);
    abilities.m_onDecide({});
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 0"));
    EXPECT_TRUE(room->IsActiveSelf()) << "the editor has been left";
}

// Backing out of the costume editor unsaved shows the room again, as it was: no redraw, and the card keeps
// its costumes.
TEST_F(LooksTaskTest, BackingOutOfTheEditorLeavesTheRoomAsItWas) {
    ChangeCostumeTask costume;
    costume.m_roomRoot = room;
    costume.Play(COSTUME_TYPE::BODY, card, [this] { heard.push_back("redrawn"); });
    StepUntil([] { return !Scenes::IsLoading(); });
    ASSERT_TRUE(Scenes::IsLoaded("CostumeEditScene"));
    CostumeEditDoor::door.Pending()->m_onBack();
    StepFrames();
    EXPECT_FALSE(Scenes::IsLoaded("CostumeEditScene"));
    EXPECT_TRUE(room->IsActiveSelf());
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(card->CostumeBodyId(), 101u);
}

/// The player in a room at the centre, with a live link to a room server that takes every change. The owned
/// cards 1 to 12 are of the idols 1 to 12, 13 of idol 1 and 14 of idol 2; the deck holds 1 to 5 and, under
/// them, 6 to 10.
class CardTaskTest : public FrameTest {
protected:
    /// The link alone, to stand beside the screens.
    struct Link : test::RoomLink {
        using RoomLink::Open, RoomLink::Pump, RoomLink::Receives, RoomLink::Sent, RoomLink::server,
            RoomLink::answer, RoomLink::errors;
        void TestBody() override {}
    };

    CardTaskTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        AddAsset("Scenes/CardListScene.xml", R"(<Object name="CardListScene"/>)");
        Show(R"(<Widget name="room"/>)");
        room = Get<Transform>("room")->GetSceneObject();
        List<CardDataP> owned;
        for (u32 i = 1; i <= 14; ++i)
            owned.push_back({.card_uniqid = i, .card_id = (i <= 12 ? i : i - 12) * 100 + (i <= 12 ? 1 : 2)});
        MngCardData::OnRecvCardInsertR(owned);
        deck = New<MainDeckData>(MainDeckDataP{"", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
        me = New<CoopRoomUserData>(9, "me", 1, 0, 0, POSITION_TYPE::CENTER, *deck);
        link.Open();
    }
    ~CardTaskTest() override {
        MngCardData::Clear();
        MasterManager::Clear();
    }

    /// Waits for the card list and hands back what it was opened with.
    CardListSceneData OpenedList() {
        StepUntil([] { return !Scenes::IsLoading(); });
        return CardListDoor::door.Pending().value();
    }
    /// Picks that owned card in the open list, and returns the frame that the room server then receives.
    string Choose(const CardListSceneData& list, u64 uniqId) {
        const size_t count = link.server.Frames.size();
        list.m_onReleased({}, uniqId ? MngCardData::Find(uniqId) : CardData::DUMMY());
        EXPECT_TRUE(link.Receives(count + 1));
        EXPECT_TRUE(link.Pump([] { return !WebSocketProtocol::IsAnyAwaitingReply(); }));
        return link.server.Frames.size() > count ? link.Sent(count) : "";
    }
    static List<u64> Ids(const CardListSceneData& list) {
        return Select(*list.m_cardList, [](const Ptr<CardData>& card) { return card->UniqId(); });
    }

    Link link;
    Ref<SceneObject> room;
    Ptr<MainDeckData> deck;
    Ptr<CoopRoomUserData> me;
    int completions = 0;
};

// The main card of the player's own seat goes as a main card; a card of an idol who stands elsewhere in the
// unit is offered only when it is that card itself; and the list's filter is reset the first time only.
TEST_F(CardTaskTest, TheOwnMainCardGoesAsTheMainCard) {
    ChangeMainCardTask task;
    task.m_roomRoot = room;
    task.Play(me, POSITION_TYPE::CENTER, me->MainCard(), deck, 0, [this] { ++completions; });
    const CardListSceneData list = OpenedList();
    EXPECT_TRUE(list.m_isResetFilter);
    EXPECT_FALSE(list.m_canRemove);
    EXPECT_THAT(Ids(list), testing::UnorderedElementsAre(2, 3, 4, 5, 11, 12, 13));
    EXPECT_EQ(Choose(list, 11), R"(1050 {"card_uniqid":"11"})");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(me->MainCard()->UniqId(), 11u);

    task.Play(me, POSITION_TYPE::CENTER, me->MainCard(), deck, 0, [this] { ++completions; });
    EXPECT_FALSE(OpenedList().m_isResetFilter) << "the second opening in the room";
}

// Another seat's main card goes as the player's under card of that place; choosing the player's own main card
// for it swaps the two, and the card now at the player's seat goes as the main card.
TEST_F(CardTaskTest, AnotherSeatsCardGoesAsAnUnderCardUnlessTheTwoSwap) {
    ChangeMainCardTask task;
    task.m_roomRoot = room;
    task.Play(me, POSITION_TYPE::RIGHT_FRONT, deck->CardList()[2], deck, 2, [this] { ++completions; });
    EXPECT_EQ(Choose(OpenedList(), 12), R"(1060 {"slot_num":2,"card_uniqid":"12"})");

    task.Play(me, POSITION_TYPE::LEFT_FRONT, deck->CardList()[1], deck, 1, [this] { ++completions; });
    EXPECT_EQ(Choose(OpenedList(), 1), R"(1050 {"card_uniqid":"2"})");
    EXPECT_EQ(me->MainCard()->UniqId(), 2u);
    EXPECT_EQ(completions, 2);
}

// An empty main place of the unit is filled from the list, and whichever card the player takes from it, her
// own seat keeps its main card, which the room reads as soon as the deck changes; the chosen card goes as the
// under card of that place.
TEST_F(CardTaskTest, AnEmptyMainPlaceLeavesThePlayersOwnSeatItsMainCard) {
    const auto play = [this](ChangeMainCardTask& task) {
        deck = New<MainDeckData>(MainDeckDataP{"", {1, 0, 3, 4, 5}, {6, 7, 8, 9, 10}});
        me = New<CoopRoomUserData>(9, "me", 1, 0, 0, POSITION_TYPE::CENTER, *deck);
        task.Play(me, POSITION_TYPE::LEFT_FRONT, CardData::DUMMY(), deck, 1, [this] { ++completions; });
        return OpenedList();
    };
    ChangeMainCardTask task;
    task.m_roomRoot = room;
    CardListSceneData list = play(task);
    const List<u64> offered = Ids(list);
    EXPECT_THAT(offered, testing::IsSupersetOf({2, 3, 4, 5, 11, 12, 14}));
    for (const u64 chosen : offered) {
        if (chosen != offered.front()) list = play(task);
        const string sent = Choose(list, chosen);
        ASSERT_TRUE(me->MainCard()) << "card " << chosen << " leaves the player's own seat empty";
        EXPECT_EQ(me->MainCard()->UniqId(), 1u) << "card " << chosen;
        if (chosen == 2) {
            EXPECT_EQ(sent, R"(1060 {"slot_num":1,"card_uniqid":"2"})");
        }
    }
    EXPECT_EQ(completions, static_cast<int>(offered.size()));
}

// An under card is replaced in its slot, counted from 1, or taken off by the list's first entry, which sends
// 0.
TEST_F(CardTaskTest, AnUnderCardIsReplacedOrTakenOff) {
    ChangeUnderTask task;
    task.m_roomRoot = room;
    const auto under = [&](int index) { return me->UnderCardList()[index]; };
    task.Play(me, POSITION_TYPE::LEFT_FRONT, under(5), deck, 5, [this] { ++completions; });
    CardListSceneData list = OpenedList();
    EXPECT_TRUE(list.m_isResetFilter);
    EXPECT_TRUE(list.m_canRemove);
    EXPECT_EQ(list.m_positionType, POSITION_TYPE::NONE);
    EXPECT_THAT(Ids(list), testing::Not(testing::Contains(7)));
    EXPECT_THAT(Ids(list), testing::Not(testing::Contains(1)));
    EXPECT_EQ(Choose(list, 0), R"(1060 {"slot_num":6,"card_uniqid":"0"})");
    EXPECT_EQ(completions, 1);

    task.Play(me, POSITION_TYPE::LEFT_FRONT, CardData::DUMMY(), deck, 5, [this] { ++completions; });
    EXPECT_FALSE(OpenedList().m_isResetFilter) << "the second opening in the room";
}

// An empty under slot is changed from the shared empty card: the list keeps its remove entry off, as there is
// nothing to take off, and the chosen card goes to the slot counted from 1.
TEST_F(CardTaskTest, AnEmptyUnderSlotIsFilledWithTheChosenCard) {
    deck = New<MainDeckData>(MainDeckDataP{"", {1, 2, 3, 4, 5}, {6, 7, 0, 9, 10}});
    me = New<CoopRoomUserData>(9, "me", 1, 0, 0, POSITION_TYPE::CENTER, *deck);
    ChangeUnderTask task;
    task.m_roomRoot = room;
    task.Play(me, static_cast<POSITION_TYPE>(3), CardData::DUMMY(), deck, 6, [this] { ++completions; });
    const CardListSceneData list = OpenedList();
    ASSERT_TRUE(list.m_beforeCardData);
    EXPECT_EQ(list.m_beforeCardData->UniqId(), 0u);
    EXPECT_THAT(Ids(list), testing::Contains(11));
    EXPECT_THAT(Ids(list), testing::Not(testing::Contains(0)));
    EXPECT_EQ(Choose(list, 11), R"(1060 {"slot_num":7,"card_uniqid":"11"})");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(deck->ContainsUnder(11));
}

// A change that the room server refuses opens the co-op dialog and never completes; the member and the deck
// keep the new card.
TEST_F(CardTaskTest, ARefusedChangeOpensTheDialogAndKeepsTheChange) {
    link.answer = R"({"result":102})";
    ChangeMainCardTask task;
    task.m_roomRoot = room;
    task.Play(me, POSITION_TYPE::CENTER, me->MainCard(), deck, 0, [this] { ++completions; });
    EXPECT_EQ(Choose(OpenedList(), 11), R"(1050 {"card_uniqid":"11"})");
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(link.errors, testing::ElementsAre(ServerError::Kind::CoopMatching));
    EXPECT_EQ(me->MainCard()->UniqId(), 11u);
    EXPECT_TRUE(deck->ContainsMain(11));
}

} // namespace
} // namespace kelm::coop_room
