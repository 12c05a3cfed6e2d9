#include "multiplay/coop_room/coop_deck_info_ui.h"
#include "multiplay/coop_room/coop_member_list_ui.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/kit_test.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::coop_room {
namespace {

// The deck of the seat shown, as the room lays it out: the under cards over their open frames, and the main
// card's costumes and abilities over theirs.
constexpr const char* ROOM_DECK = R"(
  <Widget name="underListUI" with="CoopUnderMemberListUI" cardParent="cards" emptyParent="empties" cardContainerUI.grid="cards" cardContainerUI.original="card"
          emptyContainerUI.grid="empties" emptyContainerUI.original="empty" y="-120">
    <Grid name="empties" cell="76 0" pivot="Center" hideInactive="false"/>
    <IconSlot name="empty" width="68" icon="person" active="false"/>
    <Grid name="cards" cell="76 0" pivot="Center" hideInactive="false"/>
    <CardIconSimple name="card" width="68" active="false"/>
  </Widget>
  <Widget name="costumeListUI" with="CoopCostumeListUI" x="-200" y="60">
    <CostumeSlotRow width="52" step="58"/>
    <CostumeItemRow name="costumeIconUIList" width="52" step="58"/>
  </Widget>
  <Widget name="abilityListUI" with="CoopAbilityListUI" x="200" y="60">
    <AbilitySlotRow width="52" step="58"/>
    <AbilityItemRow name="abilityIconUIList" width="52" step="58"/>
  </Widget>)";

constexpr float UNDER_Y = -120, ROW_Y = 60, CELL = 76, STEP = 58;

class CoopDeckInfoTest : public KitTest {
protected:
    CoopDeckInfoTest() {
        Show(ROOM_DECK);
        m_underListUI = Get<CoopUnderMemberListUI>("underListUI");
        m_costumeListUI = Get<CoopCostumeListUI>("costumeListUI");
        m_abilityListUI = Get<CoopAbilityListUI>("abilityListUI");
        m_underListUI->mReleased = [this](const Ptr<CardData>& card, int i) {
            m_heard.push_back(fmt::format("under {} of {}", i, card->UniqId()));
        };
        m_costumeListUI->mReleased = [this](const Ptr<CostumeData>& costume) {
            m_heard.push_back("costume " + costume->CostumeName());
        };
        m_costumeListUI->mHold = [this](const Ptr<CostumeData>& costume) {
            m_heard.push_back("hold " + costume->CostumeName());
        };
        m_costumeListUI->mReleasedBase = [this](COSTUME_TYPE type) {
            m_heard.push_back(fmt::format("bare {}", EnumName(type)));
        };
        m_abilityListUI->mReleased = [this](const Ptr<AbilityData>& ability) {
            m_heard.push_back("ability " + ability->AbilityName());
        };
        m_abilityListUI->mHold = [this](const Ptr<AbilityData>& ability) {
            m_heard.push_back("hold " + ability->AbilityName());
        };
        m_abilityListUI->mReleasedBase = Note("open ability slot");
    }

    /// A member whose main card wears the Starlight Dress alone and carries one ability in two slots, with
    /// under cards in the first and the last slot only.
    static Ptr<CoopRoomUserData> Member() {
        RoomUserDataP record;
        record.position_type = POSITION_TYPE::CENTER;
        CardDataP& main = *record.deck_data->main_card_data;
        main.card_uniqid = 1;
        main.card_id = 101;
        main.costume_bodyid = 102;
        main.ability_slot = 2;
        main.ability_id1 = 1;
        for (int i = 0; i < 9; ++i) {
            BattleCardDataP& slot = record.deck_data->under_card_list.emplace_back();
            if (i == 0 || i == 8) slot.card_data.push_back({.card_uniqid = 10u + i, .card_id = 102});
        }
        return New<CoopRoomUserData>(record);
    }

    void ShowDeck(const Ptr<CoopRoomUserData>& member, bool isMine) {
        for (const Ref<ICoopDeckInfoUI>& info :
             {Ref<ICoopDeckInfoUI>(m_underListUI), Ref<ICoopDeckInfoUI>(m_costumeListUI),
              Ref<ICoopDeckInfoUI>(m_abilityListUI)}) {
            info->SetDisp(member, isMine);
            info->SetColliderEnabledAll(isMine);
        }
        StepFrames();
    }

    /// For each slot, "card" where its icon shows, else the sprite of its open frame, or "-" when neither
    /// shows. The patterns name the icon and the frame of slot `first` on, below `list`.
    static std::vector<string> Slots(const Ref<SceneNode>& list, int first, int count, string_view icon,
                                     string_view frame) {
        std::vector<string> slots;
        for (int i = first; i < first + count; ++i) {
            if (list->FindSceneObject(fmt::format(fmt::runtime(icon), i))->IsActiveSelf()) {
                slots.push_back("card");
                continue;
            }
            const Ref<SceneObject> empty = list->FindSceneObject(fmt::format(fmt::runtime(frame), i));
            slots.push_back(empty->IsActiveSelf() ? empty->GetComponentInChildren<Sprite>(true)->SpriteName()
                                                  : "-");
        }
        return slots;
    }
    std::vector<string> UnderSlots() const {
        return Slots(m_underListUI, 1, 9, "cards/{:04}", "empties/{:04}");
    }
    std::vector<string> CostumeSlots() const {
        return Slots(m_costumeListUI, 0, 4, "costumeIconUIList/costume{}", "costumeBaseUIList/slot{}");
    }
    std::vector<string> AbilitySlots() const {
        return Slots(m_abilityListUI, 0, 4, "abilityIconUIList/ability{}", "abilityBaseUIList/slot{}");
    }

    /// Holds long enough for a hold, and lifts the finger away, where the detail that a hold opens would lie.
    static void Hold(Vec2 point) {
        Finger(TouchPhase::Began, point);
        StepSeconds(0.8f);
        Finger(TouchPhase::Moved, {0, 250});
        Finger(TouchPhase::Ended, {0, 250});
        StepFrames(3);
    }

    static Vec2 UnderAt(int i) { return {(i - 4) * CELL, UNDER_Y}; }
    static Vec2 CostumeAt(int i) { return {-200 + (i - 1.5f) * STEP, ROW_Y}; }
    static Vec2 AbilityAt(int i) { return {200 + (i - 1.5f) * STEP, ROW_Y}; }

    Ref<CoopUnderMemberListUI> m_underListUI;
    Ref<CoopCostumeListUI> m_costumeListUI;
    Ref<CoopAbilityListUI> m_abilityListUI;
};

using testing::ElementsAre;

/// The five seats of the room, as it lays them out.
class CoopMemberListTest : public KitTest {
protected:
    CoopMemberListTest() {
        const Ref<SceneObject> root = Build(R"(<Layout><Use file="Layouts/Multiplay/room.xml"/><Canvas>
            <Widget name="memberListUI" with="CoopMemberItemUIList" parent="seats" containerUI.grid="seats" containerUI.original="seat">
              <Grid name="seats" cell="192 0" pivot="Center"/>
              <MemberSeat/>
            </Widget></Canvas></Layout>)");
        StepFrames();
        m_listUI = root->FindDeep("memberListUI", true)->GetComponent<CoopMemberItemUIList>();
        m_listUI->mReleased = [this](POSITION_TYPE position, const Ptr<CoopRoomUserData>& member) {
            m_heard.push_back(fmt::format("{} {}", EnumName(position), member ? member->Name() : "none"));
        };
    }

    static Ptr<CoopRoomUserData> Member(POSITION_TYPE position, string name, u32 total, u64 cardUniqId) {
        RoomUserDataP record;
        record.position_type = position;
        record.player_summary_data->name = std::move(name);
        record.player_summary_data->total_param = total;
        record.ready_flag = 1;
        record.deck_data->main_card_data = CardDataP{.card_uniqid = cardUniqId, .card_id = 101};
        return New<CoopRoomUserData>(record);
    }

    /// What seat `i` (1 to 5) shows: its name, then "total" and "card" where they show, "ready" where the
    /// mark does, and "tap" where a finger reaches its button.
    string Seat(int i) const {
        const Ref<SceneObject> seat = m_listUI->FindDeep(fmt::format("{:04}", i), true);
        string seen = seat->FindDeep("nameLabelUI", true)->GetComponent<Label>()->Text();
        if (seat->FindDeep("totalUI", true)->IsActiveSelf()) seen += " total";
        if (seat->GetComponentInChildren<UICardIconSimple>(true)->IsActiveSelf()) seen += " card";
        if (seat->FindDeep("readyUI", true)->IsActiveSelf()) seen += " ready";
        const Ref<SceneObject> button = seat->FindDeep("buttonUI", true);
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object == button && target.point) seen += " tap";
        return seen;
    }

    Ref<CoopMemberItemUIList> m_listUI;
};

// A taken seat shows its member's name, total, card and ready mark and takes a tap; an open one shows only
// that it is open, and takes none.
TEST_F(CoopMemberListTest, ATakenSeatShowsItsMemberAndAnOpenSeatOnlyThatItIsOpen) {
    m_listUI->SetDisp(
        {Member(POSITION_TYPE::CENTER, "Aki", 12345, 1), Member(POSITION_TYPE::LEFT_SIDE, "Rin", 678, 2)});
    StepFrames();
    EXPECT_EQ(Seat(1), "Aki total card ready tap");
    EXPECT_EQ(Seat(4), "Rin total card ready tap");
    for (const int open : {2, 3, 5}) EXPECT_EQ(Seat(open), "Open seat") << "seat " << open;
    EXPECT_EQ(
        m_listUI->FindDeep("0001", true)->FindDeep("totalParamLabelUI", true)->GetComponent<Label>()->Text(),
        "12345");
}

// Each slot shows its card, costume or ability, or else its open frame: one that invites a tap on the
// player's own deck and a quiet one on another member's. A card taken off leaves no picture behind.
TEST_F(CoopDeckInfoTest, OpenSlotsShowTheFrameOfWhoseDeckItIs) {
    const Ptr<CoopRoomUserData> member = Member();
    for (const bool isMine : {true, false}) {
        ShowDeck(member, isMine);
        const string open = isMine ? "button_addremove" : "base_item_empty";
        EXPECT_THAT(UnderSlots(), ElementsAre("card", open, open, open, open, open, open, open, "card"))
            << "mine " << isMine;
        EXPECT_THAT(CostumeSlots(), ElementsAre("card", open, open, open)) << "mine " << isMine;
        EXPECT_THAT(AbilitySlots(), ElementsAre("card", open, "-", "-")) << "mine " << isMine;
    }
    member->RemoveUnderCard(8);
    ShowDeck(member, true);
    EXPECT_EQ(UnderSlots().back(), "button_addremove");
    ShowDeck(nullptr, false);
    EXPECT_THAT(UnderSlots(), testing::Each("base_item_empty")) << "an open seat";
    EXPECT_THAT(CostumeSlots(), testing::Each("base_item_empty"));
    EXPECT_THAT(AbilitySlots(), testing::Each("-")) << "the empty card has no ability slots";
}

// On the player's own deck a tap changes what it lands on and a hold opens its detail; another member's deck
// takes neither.
TEST_F(CoopDeckInfoTest, OnlyThePlayersOwnDeckTakesTapsAndHolds) {
    const Ptr<CoopRoomUserData> member = Member();
    ShowDeck(member, true);
    Tap(UnderAt(0));
    Tap(UnderAt(4));
    Tap(CostumeAt(0));
    Tap(CostumeAt(2));
    Hold(CostumeAt(0));
    Tap(AbilityAt(0));
    Tap(AbilityAt(1));
    Hold(AbilityAt(0));
    EXPECT_THAT(TakeHeard(), ElementsAre("under 0 of 10", "under 4 of 0", "costume Starlight Dress",
                                         "bare FACE", "hold Starlight Dress", "ability Vocal Training",
                                         "open ability slot", "hold Vocal Training"));
    ShowDeck(member, false);
    for (const Vec2& point :
         {UnderAt(0), UnderAt(4), CostumeAt(0), CostumeAt(2), AbilityAt(0), AbilityAt(1)}) {
        Tap(point);
        Hold(point);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre());
}

} // namespace
} // namespace kelm::coop_room
