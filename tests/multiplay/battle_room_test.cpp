#include "multiplay/battle_room/change_deck_tasks.h"

#include "app/frame_test.h"
#include "base/checkout.h"
#include "core/sequence.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "master/master_manager.h"
#include "multiplay/battle_room/battle_deck_info_ui.h"
#include "platform/widgets/sprite.h"
#include "support/player_test.h"
#include "support/room_link.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"

#include <gmock/gmock.h>

namespace kelm::battle_room {
namespace {

TEST(BattleSlotOfTest, MainCardsTakeThePositionsIndexAndUnderCardsFiveMore) {
    using enum POSITION_TYPE;
    EXPECT_EQ(BattleSlotOf(CENTER, false), 0);
    EXPECT_EQ(BattleSlotOf(RIGHT_SIDE, false), 4);
    EXPECT_EQ(BattleSlotOf(CENTER, true), 5);
    EXPECT_EQ(BattleSlotOf(LEFT_FRONT, true), 6);
    EXPECT_EQ(BattleSlotOf(RIGHT_SIDE, true), 9);
}

using Candidates = OfflinePlayerTest;

// The offline player's main deck holds five idols; the list offered for a main slot must not let a sixth card
// of one of the other four idols in, nor an under card, nor the card that is there already.
TEST_F(Candidates, AMainSlotOffersNoSecondCardOfAnotherSlotsIdolAndNoUnderCard) {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    const PtrList<CardData> mains = deck.CardListWithoutNull();
    ASSERT_GE(mains.size(), 2u);
    const CardData& tapped = *mains[1];
    const PtrList<CardData> offered = ChangeMainCardTask::Candidates(deck, tapped);
    ASSERT_FALSE(offered.empty());
    for (const Ptr<CardData>& card : offered) {
        EXPECT_NE(card->UniqId(), tapped.UniqId());
        EXPECT_FALSE(deck.ContainsUnder(card->UniqId())) << card->UniqId();
        const bool isOtherSlotsIdol = std::ranges::any_of(mains, [&](const Ptr<CardData>& main) {
            return main->UniqId() != tapped.UniqId() && main->CharaId() == card->CharaId();
        });
        EXPECT_TRUE(!isOtherSlotsIdol || deck.ContainsMain(card->UniqId()))
            << "card " << card->UniqId() << " would give idol " << card->CharaId() << " two slots";
    }
    // Main cards may trade places.
    EXPECT_TRUE(Contains(Select(offered, &CardData::UniqId), mains[0]->UniqId()));
}

// The room hands the opponent's ten cards, main then under; the versus introduction shows her five main
// cards as her faces and none of the under ones.
TEST_F(Candidates, TheOpponentsFacesAreHerFiveMainCardsOfTen) {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    PtrList<CardData> ten = deck.CardList();
    ASSERT_EQ(ten.size(), 5u);
    const PtrList<CardData> others = MngCardData::List();
    ASSERT_GE(others.size(), 5u);
    ten.insert(ten.end(), others.begin(), others.begin() + 5);
    const List<Ptr<ICardData>> faces = OpponentFaces(ten);
    ASSERT_EQ(faces.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(faces[i], ten[i]) << "face " << i;
    EXPECT_EQ(OpponentFaces({ten[0], nullptr}).size(), 2u) << "a short list stays short";
}

TEST_F(Candidates, AnUnderSlotOffersNoMainCardAndNotItsOwn) {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    const PtrList<CardData> unders = deck.UnderCardListWithoutNull();
    const CardData& tapped = unders.empty() ? *CardData::DUMMY() : *unders[0];
    const PtrList<CardData> offered = ChangeUnderCardTask::Candidates(deck, tapped);
    ASSERT_FALSE(offered.empty());
    for (const Ptr<CardData>& card : offered) {
        EXPECT_FALSE(deck.ContainsMain(card->UniqId())) << card->UniqId();
        EXPECT_NE(card->UniqId(), tapped.UniqId());
    }
}

/// The room with a live link to a room server that answers every request. The owned cards 1 to 12 are of the
/// idols 1 to 12; the working deck holds 1 to 5 and, under them, 6 to 10.
class BattleCardTaskTest : public FrameTest {
protected:
    struct Link : test::RoomLink {
        using RoomLink::Open, RoomLink::Pump, RoomLink::Receives, RoomLink::Sent, RoomLink::server,
            RoomLink::answer;
        void TestBody() override {}
    };

    BattleCardTaskTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        for (const char* scene : {"CardListScene", "CostumeEditScene"})
            AddAsset(fmt::format("Scenes/{}.xml", scene), fmt::format(R"(<Object name="{}"/>)", scene));
        Show(R"(<Widget name="room"/>)");
        room = Get<Transform>("room")->GetSceneObject();
        List<CardDataP> owned;
        for (u32 i = 1; i <= 12; ++i) owned.push_back({.card_uniqid = i, .card_id = i * 100 + 1});
        MngCardData::OnRecvCardInsertR(owned);
        deck = New<MainDeckData>(MainDeckDataP{"", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
        mainTask.m_roomRoot = underTask.m_roomRoot = costumeTask.m_roomRoot = room;
        link.Open();
    }
    ~BattleCardTaskTest() override {
        MngCardData::Clear();
        MasterManager::Clear();
    }

    CardListSceneData OpenedList() {
        StepUntil([] { return !Scenes::IsLoading(); });
        return CardListDoor::door.Pending().value();
    }
    /// Picks that owned card (0: the remove choice, or nothing with `isBack`) and returns what the room
    /// server then receives, if anything.
    string Choose(const CardListSceneData& list, u64 uniqId, bool isBack = false) {
        const size_t count = link.server.Frames.size();
        if (isBack)
            list.m_onBack({});
        else
            list.m_onReleased({}, uniqId ? MngCardData::Find(uniqId) : CardData::DUMMY());
        StepUntil([] { return !Scenes::IsLoading() && !Scenes::IsLoaded("CardListScene"); });
        if (!isBack && !link.Receives(count + 1)) return "";
        EXPECT_TRUE(link.Pump([] { return !WebSocketProtocol::IsAnyAwaitingReply(); }));
        return link.server.Frames.size() > count ? link.Sent(count) : "";
    }
    List<u64> Unders() const {
        return Select(deck->UnderCardList(), [](const auto& c) { return c ? c->UniqId() : 0; });
    }

    Link link;
    Ref<SceneObject> room;
    Ptr<MainDeckData> deck;
    ChangeMainCardTask mainTask;
    ChangeUnderCardTask underTask;
    ChangeCostumeTask costumeTask;
    int completions = 0;
};

// Each pick goes to the room as the slot of its position, 0 to 4 for a main card and 5 to 9 for an under
// card, with the picked card's id; the remove choice sends id 0 and empties the slot. Backing out sends
// nothing and leaves the deck as it was; every way ends with the room shown again and the task completed.
TEST_F(BattleCardTaskTest, APickIsSentAsItsSlotAndBackingOutSendsNothing) {
    using enum POSITION_TYPE;
    struct Case {
        bool isUnder;
        POSITION_TYPE position;
        u64 tapped, picked;
        bool isBack;
        string frame;
    };
    const Case cases[] = {
        {false, RIGHT_FRONT, 3, 11, false, R"(2120 {"slot_num":2,"card_uniqid":"11"})"},
        {false, CENTER, 1, 0, true, ""},
        {true, LEFT_FRONT, 7, 12, false, R"(2120 {"slot_num":6,"card_uniqid":"12"})"},
        {true, RIGHT_SIDE, 10, 0, false, R"(2120 {"slot_num":9,"card_uniqid":"0"})"},
        {true, CENTER, 6, 0, true, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.frame.empty() ? "back" : each.frame);
        const List<u64> before = Unders();
        const Ptr<CardData> tapped = MngCardData::Find(each.tapped);
        const Action<> done = [this] { ++completions; };
        const int completed = completions;
        each.isUnder ? underTask.Play(deck, each.position, tapped, done)
                     : mainTask.Play(deck, each.position, tapped, done);
        const CardListSceneData list = OpenedList();
        EXPECT_EQ(list.m_canRemove, each.isUnder);
        EXPECT_EQ(list.m_positionType, each.isUnder ? NONE : each.position);
        EXPECT_FALSE(room->IsActiveSelf()) << "hidden under the list";
        EXPECT_EQ(Choose(list, each.picked, each.isBack), each.frame);
        StepUntil([] { return !Scenes::IsLoading(); });
        EXPECT_EQ(completions, completed + 1);
        EXPECT_TRUE(room->IsActiveSelf());
        EXPECT_FALSE(Scenes::IsLoaded("CardListScene"));
        if (each.isBack) {
            EXPECT_EQ(Unders(), before);
        }
    }
    EXPECT_TRUE(deck->ContainsMain(11));
    EXPECT_THAT(Unders(), testing::ElementsAre(6, 12, 8, 9, 0));
}

// The first list that each card task opens resets the list's filter, and no later one does.
TEST_F(BattleCardTaskTest, OnlyEachTasksFirstListResetsTheFilter) {
    for (const bool isUnder : {false, true})
        for (const bool isFirst : {true, false}) {
            isUnder ? underTask.Play(deck, POSITION_TYPE::CENTER, MngCardData::Find(6), {})
                    : mainTask.Play(deck, POSITION_TYPE::CENTER, MngCardData::Find(1), {});
            const CardListSceneData list = OpenedList();
            EXPECT_EQ(list.m_isResetFilter, isFirst) << "under " << isUnder;
            Choose(list, 0, true);
        }
}

// Once the costume editor has saved, the card takes its looks and the room redraws at once; the room is told
// afterwards, from the card, and its answer, even a refusal, leaves the editor.
TEST_F(BattleCardTaskTest, ACostumeIsTakenThenToldAndAnyAnswerLeavesTheEditor) {
    link.answer = R"({"result":102})";
    const Ptr<CardData> card = MngCardData::Find(1);
    List<string> heard;
    costumeTask.Play(COSTUME_TYPE::HEAD, card,
                     [&] { heard.push_back("redrawn " + fmt::to_string(card->CostumeHeadId())); });
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_FALSE(room->IsActiveSelf());
    const CostumeEditSceneData edit = *CostumeEditDoor::door.Pending();
    EXPECT_EQ(edit.m_tabType, COSTUME_TYPE::HEAD);
    EXPECT_FALSE(edit.m_canMove);
    EXPECT_FALSE(edit.m_isFitting);
    CardDataP worn = card->Data();
    worn.costume_headid = 201;
    edit.m_onUpdate(New<CardData>(worn));
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201"));
    const size_t count = link.server.Frames.size();
    edit.m_onSend([&] { heard.push_back("left"); });
    ASSERT_TRUE(link.Receives(count + 1));
    EXPECT_THAT(link.Sent(count), testing::StartsWith(R"(2130 {"card_uniqid":"1",)"));
    EXPECT_THAT(link.Sent(count), testing::HasSubstr(R"("costume_headid":201)"));
    EXPECT_TRUE(link.Pump([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201", "left"));
    EXPECT_EQ(card->CostumeHeadId(), 201u) << "a refusal takes nothing back";
}

/// The player's deck as the battle room lays it out: five main cards over the block of the five under slots.
constexpr const char* BATTLE_DECK = R"(
  <Widget name="battleDeckUI" with="BattleDeckUI" cardIconUIList="mains/*" underCardIconUIList="underListBaseUI/unders/*"
          underCardBaseUIList="underListBaseUI/underBases">
    <Grid name="mains" cell="112 0" pivot="Center" y="22">
      <Repeat count="5"><CardIconSimple name="main$i" width="100"/></Repeat>
    </Grid>
    <Object name="underListBaseUI">
      <Grid name="underBases" with="UnderCardBaseUIList" cell="76 0" pivot="Center" y="-82" hideInactive="false">
        <Repeat count="5"><IconSlot name="underBase$i" width="64" icon="person"/></Repeat>
      </Grid>
      <Grid name="unders" cell="76 0" pivot="Center" y="-82" hideInactive="false">
        <Repeat count="5"><CardIconSimple name="under$i" width="64"/></Repeat>
      </Grid>
    </Object>
  </Widget>)";

/// The deck block alone, over five owned cards; it tells each main tap by slot and card.
class BattleDeckUITest : public KitTest {
protected:
    BattleDeckUITest() {
        const u32 cardIds[] = {101, 102, 203, 104, 101};
        List<CardDataP> owned;
        for (u32 i = 1; i <= 5; ++i) owned.push_back({.card_uniqid = i, .card_id = cardIds[i - 1]});
        MngCardData::OnRecvCardInsertR(owned);
        m_root = Show(BATTLE_DECK);
        m_deckUI = Get<BattleDeckUI>("battleDeckUI");
        m_deckUI->mReleasedMain = [this](POSITION_TYPE position, const Ptr<CardData>& card) {
            m_heard.push_back(
                fmt::format("main {} of {}", PositionTypeExt::ToIndex(position), card->UniqId()));
        };
    }
    ~BattleDeckUITest() override { MngCardData::Clear(); }

    void ShowDeck(List<u64> mains) {
        m_deckUI->SetDisp(MainDeckData(MainDeckDataP{"", std::move(mains), {0, 0, 0, 0, 0}}));
        StepFrames();
    }
    /// The picture on the main icon of slot `i`.
    string FaceAt(int i) const {
        return m_root->FindDeep(fmt::format("main{}", i), true)
            ->FindDeep("charaIconUI", true)
            ->GetComponent<Sprite>()
            ->SpriteName();
    }
    static Vec2 MainAt(int i) { return {(i - 2) * 112.f, 22}; }

    Ref<SceneObject> m_root;
    Ref<BattleDeckUI> m_deckUI;
};

// A main slot without a card takes a tap as one with a card does, telling of the empty card, whether it has
// never shown a card or has just lost one; and it no longer shows the card taken off.
TEST_F(BattleDeckUITest, AnEmptyMainSlotTakesATapAndShowsNoCardTakenOff) {
    ShowDeck({1, 2, 0, 4, 5});
    Tap(MainAt(2));
    Tap(MainAt(1));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("main 2 of 0", "main 1 of 2"));

    ShowDeck({1, 2, 3, 4, 5});
    const string shown = FaceAt(2);
    ASSERT_FALSE(shown.empty());
    ShowDeck({1, 2, 0, 4, 5});
    EXPECT_NE(FaceAt(2), shown) << "the picture of the card taken off";
    Tap(MainAt(2));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("main 2 of 0"));
}

} // namespace
} // namespace kelm::battle_room
