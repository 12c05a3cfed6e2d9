#include "platform/widgets/inspection.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/costume_rows.h"
#include "ui/kit_test.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm {
namespace {

class CostumeRowsTest : public KitTest {
protected:
    CostumeRowsTest() {
        Show("<CostumeSlotTable/>");
        m_tableUI = Get<CostumeBaseUITable>("costumeBaseUITable");
        m_tableUI->mReleased = [this](COSTUME_TYPE type, const Ptr<CardData>& card) {
            m_heard.push_back(fmt::format("{} {}", EnumName(type), card->UniqId()));
        };
    }

    /// The first slot button of the first row.
    Ref<UIButtonEvent> FirstSlot() const { return Get<UIButtonEvent>("slot0"); }

    /// Which of the four slots of row `row` show: "1234" for all, a dot for a hidden one.
    static string Shown(const Ref<CostumeBaseUIList>& row) {
        string seen;
        const List<Ref<UIButtonEvent>> slots = row->GetComponentsInChildren<UIButtonEvent>(true);
        for (int i = 0; i < slots.Count(); ++i) seen += slots[i]->IsActiveSelf() ? char('1' + i) : '.';
        return seen;
    }

    /// Taps slot `index` of the row where a finger reaches it.
    static void TapSlot(const Ref<CostumeBaseUIList>& row, int index) {
        TapWhereReached(row->GetComponentsInChildren<UIButtonEvent>(true)[index]);
    }

    Ref<CostumeBaseUITable> m_tableUI;
};

TEST_F(CostumeRowsTest, AnEmptySlotReportsItsKindAndCardAndAPositionThatLostItsCardReportsNothing) {
    const Ptr<CardData> card = New<CardData>(CardDataP{.card_uniqid = 5, .card_id = 10});
    m_tableUI->SetDisp(PtrList<CardData>{card});
    StepFrames();
    ASSERT_TRUE(FirstSlot()->IsActiveInHierarchy()) << "a card that wears nothing shows every slot";
    FirstSlot()->mReleased();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("BODY 5"));

    // The card has left the position: its slots still show, and a tap on one opens nothing for her.
    m_tableUI->SetDisp(PtrList<CardData>{});
    StepFrames();
    ASSERT_TRUE(FirstSlot()->IsActiveInHierarchy());
    FirstSlot()->mReleased();
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
}

// In a room each member's row shows what the member wears and a tap reports the member's card; an empty seat
// shows every slot and reports nothing, and while the table's condition fails no slot reports at all.
TEST_F(CostumeRowsTest, ARoomRowReportsItsMembersCardAndAnEmptySeatOrAClosedTableNothing) {
    const auto member = [](u64 uniqId, u32 bodyId) {
        return New<CoopCostumeData>(
            New<CardData>(CardDataP{.card_uniqid = uniqId, .card_id = 10, .costume_bodyid = bodyId}));
    };
    m_tableUI->SetDisp(PtrList<CoopCostumeData>{member(5, 101), member(0, 0)});
    StepFrames();
    const Ref<CostumeBaseUIList> first = Get<CostumeBaseUIList>("row0"),
                                 second = Get<CostumeBaseUIList>("row1");
    EXPECT_EQ(Shown(first), ".234");
    EXPECT_EQ(Shown(second), "1234");
    TapSlot(first, 1);
    TapSlot(second, 0);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("HEAD 5"));

    bool isOpen = false;
    m_tableUI->mCanRelease = [&isOpen] { return isOpen; };
    TapSlot(first, 2);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
    isOpen = true;
    TapSlot(first, 2);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("FACE 5"));
}

// A slot button shows exactly where the card wears nothing valid of its kind, past the end of the list too,
// and a button hidden once comes back when the next card leaves that kind bare. A worn id that the costume
// table lacks is still worn.
TEST_F(CostumeRowsTest, ASlotShowsOnlyWhereNothingOfItsKindIsWorn) {
    const Ref<CostumeBaseUIList> row = Get<CostumeBaseUIList>("row0");
    const List<Ref<UIButtonEvent>> slots = row->GetComponentsInChildren<UIButtonEvent>(true);
    ASSERT_EQ(slots.size(), 4u);
    const auto worn = [](u32 id) { return New<CostumeData>(CostumeDataP{id, 1, 0}); };
    const struct {
        PtrList<CostumeData> costumes;
        string shown;
    } cases[] = {
        {{worn(101), worn(201), worn(301), worn(401)}, "...."},
        {{}, "1234"},
        {{worn(101)}, ".234"},
        {{worn(101), nullptr, worn(301)}, ".2.4"},
        {{worn(101), worn(201), worn(301), worn(401)}, "...."},
        {{nullptr, worn(201)}, "1.34"},
        {{worn(999), New<CostumeData>(CostumeDataP{0, 1, 0})}, ".234"}, // no row for 999; id 0 is none
    };
    for (const auto& [costumes, shown] : cases) {
        row->SetDisp(costumes);
        StepFrames();
        string seen;
        for (int i = 0; i < 4; ++i) seen += slots[i]->IsActiveSelf() ? char('1' + i) : '.';
        EXPECT_EQ(seen, shown);
    }
    row->SetDisp(Ptr<CardData>());
    StepFrames();
    for (const Ref<UIButtonEvent>& slot : slots)
        EXPECT_TRUE(slot->IsActiveSelf()) << "a position without a card";
}

// A row may be filled while its panel is still closed, as the battle room's costumes and a unit's closed tab
// are: once the panel opens, the row shows what it was given, and later fills reach it too.
TEST_F(CostumeRowsTest, RowsFilledWhileTheirPanelIsClosedShowWhatTheyWereGiven) {
    const Ref<SceneObject> panel = Show(R"(<Object name="panel" active="false">
                                             <CostumeIconRow y="100"/><CostumeSlotRow y="-100"/></Object>)")
                                       ->FindDeep("panel", true);
    const Ref<UICostumeIconList> icons = Get<UICostumeIconList>("costumeIconUIList");
    const Ref<CostumeBaseUIList> slots = Get<CostumeBaseUIList>("costumeBaseUIList");
    const auto worn = [](u32 id) { return New<CostumeData>(CostumeDataP{id, 1, 0}); };
    const auto iconsShown = [&] {
        string seen;
        for (int i = 0; i < 4; ++i)
            seen += Get<UICostumeIcon>(fmt::format("costume{}", i))->IsActiveSelf() ? char('1' + i) : '.';
        return seen;
    };

    icons->SetDisp(PtrList<CostumeData>{worn(101), worn(201)});
    slots->SetDisp(PtrList<CostumeData>{worn(101), worn(201)});
    icons->SetColliderEnabledAll(false);
    panel->SetActive(true);
    StepFrames();
    EXPECT_EQ(iconsShown(), "12..");
    EXPECT_EQ(Shown(slots), "..34");
    EXPECT_FALSE(Get<UICostumeIcon>("costume0")->BaseUI()->GetCollider()->IsEnabled())
        << "a lock put on the closed row holds once it shows";

    icons->SetDisp(PtrList<CostumeData>{worn(101)});
    slots->SetDisp(PtrList<CostumeData>{worn(101)});
    StepFrames();
    EXPECT_EQ(iconsShown(), "1...");
    EXPECT_EQ(Shown(slots), ".234");
}

// The slot buttons are those that the row's layout switches on: one laid out hidden is no kind's, so the four
// after it still stand for body, head, face and back.
TEST_F(CostumeRowsTest, ASlotLaidOutHiddenStandsForNoKind) {
    Show(R"(<Object name="panel" active="false"><CostumeBaseUIList name="row">
              <IconSlot name="spare" icon="dress" x="-180" active="false"/>
              <Repeat each="dress, ribbon, eye, bag"><IconSlot name="slot$i" icon="$item" x="${(i-1.5)*62}"/></Repeat>
            </CostumeBaseUIList></Object>)");
    const Ref<CostumeBaseUIList> row = Get<CostumeBaseUIList>("row");
    const auto worn = [](u32 id) { return New<CostumeData>(CostumeDataP{id, 1, 0}); };
    row->SetDisp(PtrList<CostumeData>{worn(101)});
    StepFrames();
    EXPECT_FALSE(Get<UIButtonEvent>("spare")->IsActiveSelf());
    EXPECT_FALSE(Get<UIButtonEvent>("slot0")->IsActiveSelf()) << "the body is worn";
    EXPECT_TRUE(Get<UIButtonEvent>("slot1")->IsActiveSelf());
    List<COSTUME_TYPE> heard;
    row->mReleased = [&heard](COSTUME_TYPE type) { heard.push_back(type); };
    Get<UIButtonEvent>("slot1")->mReleased();
    EXPECT_THAT(heard, testing::ElementsAre(COSTUME_TYPE::HEAD));
}

// The row is the icons that its layout shows: one laid out hidden stays out of it. Each icon keeps the
// release check that was put on it.
TEST_F(CostumeRowsTest, ACostumeRowLeavesOutAHiddenIconAndKeepsEachIconsOwnCheck) {
    Show(R"(<UICostumeIconList name="row">
              <CostumeIcon name="costume0" x="-90"/><CostumeIcon name="costume1" x="-30"/>
              <CostumeIcon name="costume2" x="30" active="false"/><CostumeIcon name="costume3" x="90"/>
            </UICostumeIconList>)");
    const auto worn = [](u32 id) { return New<CostumeData>(CostumeDataP{id, 1, 0}); };
    const Ref<UICostumeIcon> own = Get<UICostumeIcon>("costume1");
    own->mCanRelease = [] { return false; };
    Get<UICostumeIconList>("row")->SetDisp(PtrList<CostumeData>{worn(101), worn(201), worn(301), worn(401)});
    StepFrames();
    string seen;
    for (int i = 0; i < 4; ++i)
        seen += Get<UICostumeIcon>(fmt::format("costume{}", i))->IsActiveSelf() ? char('1' + i) : '.';
    EXPECT_EQ(seen, "12.4");
    EXPECT_FALSE(own->mCanRelease());
}

} // namespace
} // namespace kelm
