/*
 * Opens the card sort dialog on a known record, works it by taps as a player would, and checks
 * what it hands to its callback. Open builds the record and registers a callback that appends each
 * decided record to m_decided, so an empty list means that the dialog reported nothing. The unit
 * is chosen on a second page, reached from the main page by the unit button, while sort, filters
 * and the decide button are used from the main page. Each step is followed by a wait, since pages
 * and the dialog take time to change.
 */
#include "platform/widgets/label.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

class CardSortDialogTest : public KitTest {
protected:
    CardSortDialogTest() {
        Show("<CardSortDialog/>");
        m_dialog = Get<CardSortDialogUI>("sortDialogUI");
    }

    /// Opens the dialog on cards of that unit, sorted by level from the highest.
    void Open(CARD_UNIT_FILTER_FLAG unit, List<CARD_PARAM_FILTER_FLAG> params = {},
              List<CARD_POSITION_FILTER_FLAG> positions = {}) {
        CardSortData data;
        data.UnitFilterFlag = unit;
        data.ParamFilterList = std::move(params);
        data.PositionFilterList = std::move(positions);
        data.SetSortType(CardSortType::LEVEL);
        // Reverse flips the direction that the new record starts with; the checks of IsDesc rely
        // on the dialog being opened in descending order.
        data.Reverse();
        m_opened = data;
        // Records pile up over several openings in one test, so a test that opens again must
        // either clear m_decided or count on from the earlier entries.
        m_dialog->Open(data, [this](CardSortData decided) { m_decided.push_back(decided); });
        StepSeconds(0.5f);
    }
    string UnitLabel() const { return Get<UIButtonEvent>("changeUnitButtonUI")->Text(); }
    bool IsUnitPageShown() const { return Get<UIButtonEvent>("unitBlockUI")->IsActiveAndEnabled(); }
    /// Taps the unit button of the main page, then the one of that unit on the unit page.
    static void Choose(string_view unit) {
        // Expects the main page of an open dialog: on the unit page the same button leads back
        // instead.
        TapObject("changeUnitButtonUI");
        StepSeconds(0.3f);
        TapObject(unit);
        StepSeconds(0.3f);
    }
    static void Decide() {
        TapText("Apply");
        StepSeconds(0.5f);
    }

    Ref<CardSortDialogUI> m_dialog;
    CardSortData m_opened;
    std::vector<CardSortData> m_decided;
};

TEST_F(CardSortDialogTest, NothingChangedReportsNothing) {
    Open(CARD_UNIT_FILTER_FLAG::ALL);
    EXPECT_EQ(UnitLabel(), "All units");
    EXPECT_FALSE(IsUnitPageShown());
    Decide();
    EXPECT_TRUE(m_decided.empty());
}

TEST_F(CardSortDialogTest, EachUnitButtonNamesItsUnitAndReturnsToTheMainPage) {
    // The label and the flag are checked separately because ALL and NONE share the label "All
    // units" and differ only in the flag handed on.
    const struct {
        const char* button; ///< Its name.
        CARD_UNIT_FILTER_FLAG flag;
        const char* label;
    } cases[] = {
        {"UnitB", CARD_UNIT_FILTER_FLAG::UNIT_B, "Azure Line"},
        {"UnitE", CARD_UNIT_FILTER_FLAG::UNIT_E, "Clover Days"},
        {"All", CARD_UNIT_FILTER_FLAG::ALL, "All units"},
        {"None", CARD_UNIT_FILTER_FLAG::NONE, "All units"},
    };
    for (const auto& c : cases) {
        Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
        TapObject("changeUnitButtonUI");
        StepSeconds(0.3f);
        EXPECT_TRUE(IsUnitPageShown());
        TapObject(c.button);
        StepSeconds(0.3f);
        EXPECT_FALSE(IsUnitPageShown()) << c.button;
        EXPECT_EQ(UnitLabel(), c.label);
        Decide();
        ASSERT_EQ(m_decided.size(), 1u) << "a tap on a unit counts as a change, the same unit too";
        EXPECT_EQ(m_decided[0].UnitFilterFlag, c.flag);
        EXPECT_EQ(m_decided[0].SortType(), CardSortType::LEVEL);
        EXPECT_TRUE(m_decided[0].IsDesc()) << "the direction stays as opened";
        // Without this the next round would find two records, and its check for exactly one would
        // fail.
        m_decided.clear();
    }
}

TEST_F(CardSortDialogTest, PagingChangesNothingWhileTheUnitChosenAgainAndClearAllDo) {
    Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
    EXPECT_EQ(UnitLabel(), "Prism Bell");
    TapObject("changeUnitButtonUI");
    StepSeconds(0.3f);
    Tap(Vec2{0, 250});
    StepSeconds(0.3f);
    EXPECT_FALSE(IsUnitPageShown()) << "a tap round the unit page returns to the main page";
    Decide();
    EXPECT_TRUE(m_decided.empty()) << "paging is no change";

    Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
    Choose("UnitA");
    TapText("Clear All");
    Decide();
    ASSERT_EQ(m_decided.size(), 1u);
    EXPECT_EQ(m_decided[0].UnitFilterFlag, CARD_UNIT_FILTER_FLAG::UNIT_A);
    // These lists show that Clear All took effect. They were opened empty, which ticks every box,
    // and a group left alone after such a start is handed on in full, not empty.
    EXPECT_TRUE(m_decided[0].ParamFilterList->empty());
    EXPECT_TRUE(m_decided[0].PositionFilterList->empty());
}

TEST_F(CardSortDialogTest, ASecondTapOnTheUnitButtonReturnsToTheMainPageUnchanged) {
    Open(CARD_UNIT_FILTER_FLAG::UNIT_C);
    TapObject("changeUnitButtonUI");
    StepSeconds(0.3f);
    ASSERT_TRUE(IsUnitPageShown());
    // The handler is called directly, so the test does not depend on what lies over the button
    // while the unit page is shown.
    Get<UIButtonEvent>("changeUnitButtonUI")->mReleased();
    StepSeconds(0.3f);
    EXPECT_FALSE(IsUnitPageShown());
    EXPECT_EQ(UnitLabel(), "Citrus Pop");
    Decide();
    EXPECT_TRUE(m_decided.empty());
}

TEST_F(CardSortDialogTest, ClearAllTwiceTicksEveryBoxOfBothGroupsAgain) {
    using P = CARD_PARAM_FILTER_FLAG;
    using Q = CARD_POSITION_FILTER_FLAG;
    // Opening with one box ticked in each group shows that the button offers "Clear All" for a
    // partial choice too; it turns to "Select All" once nothing is ticked.
    Open(CARD_UNIT_FILTER_FLAG::ALL, {P::DANCE}, {Q::CENTER});
    TapText("Clear All");
    EXPECT_EQ(Get<UIButtonEvent>("allButtonUI")->Text(), "Select All");
    TapText("Select All");
    EXPECT_EQ(Get<UIButtonEvent>("allButtonUI")->Text(), "Clear All");
    Decide();
    ASSERT_EQ(m_decided.size(), 1u);
    // ElementsAre also checks the order, so the lists must come back in this fixed order, with all
    // three parameters and all five positions.
    EXPECT_THAT(*m_decided[0].ParamFilterList, testing::ElementsAre(P::VOCAL, P::DANCE, P::STYLE));
    EXPECT_THAT(*m_decided[0].PositionFilterList,
                testing::ElementsAre(Q::CENTER, Q::LEFT_FRONT, Q::RIGHT_FRONT, Q::LEFT_SIDE, Q::RIGHT_SIDE));
    EXPECT_EQ(m_decided[0].UnitFilterFlag, CARD_UNIT_FILTER_FLAG::ALL) << "the unit is not touched";
    EXPECT_EQ(m_decided[0].SortType(), CardSortType::LEVEL) << "nor the sort";
}

TEST_F(CardSortDialogTest, AChangedSortOrAnAddedPositionIsReportedWithTheRestAsOpened) {
    using Q = CARD_POSITION_FILTER_FLAG;
    Open(CARD_UNIT_FILTER_FLAG::UNIT_D, {CARD_PARAM_FILTER_FLAG::STYLE}, {Q::CENTER});
    TapObject("Vocal");
    Decide();
    ASSERT_EQ(m_decided.size(), 1u);
    EXPECT_EQ(m_decided[0].SortType(), CardSortType::VOCAL);
    EXPECT_TRUE(m_decided[0].IsDesc());
    EXPECT_THAT(*m_decided[0].ParamFilterList, testing::ElementsAre(CARD_PARAM_FILTER_FLAG::STYLE));
    EXPECT_THAT(*m_decided[0].PositionFilterList, testing::ElementsAre(Q::CENTER));
    EXPECT_EQ(m_decided[0].UnitFilterFlag, CARD_UNIT_FILTER_FLAG::UNIT_D);

    Open(CARD_UNIT_FILTER_FLAG::UNIT_D, {}, {Q::CENTER});
    TapText("Side left");
    Decide();
    // The record of the first decision is still in the list, so the second one is at index 1. Its
    // sort is LEVEL again because Open passes a new record, not the one decided before.
    ASSERT_EQ(m_decided.size(), 2u);
    EXPECT_THAT(*m_decided[1].PositionFilterList, testing::ElementsAre(Q::CENTER, Q::LEFT_SIDE));
    EXPECT_EQ(m_decided[1].SortType(), CardSortType::LEVEL);
}

// Empty filter lists open with every box ticked, so unticking one hands on the others, and every position.
TEST_F(CardSortDialogTest, UntickingOneBoxOfAnEmptyStartHandsOnTheRest) {
    using P = CARD_PARAM_FILTER_FLAG;
    using Q = CARD_POSITION_FILTER_FLAG;
    Open(CARD_UNIT_FILTER_FLAG::ALL);
    // A sort button is named Vocal as well, the one that TapObject("Vocal") presses in the sort
    // test. Searching by path below "filters" picks the filter's box instead.
    const Ref<SceneObject> vocal =
        Get<Transform>("filters")->GetSceneObject()->FindSceneObject("Vocal/Button");
    ASSERT_TRUE(vocal);
    TapWhereReached(vocal->GetComponent<UIButtonEvent>());
    Decide();
    ASSERT_EQ(m_decided.size(), 1u);
    // All three parameters start ticked, so taking VOCAL away leaves DANCE and STYLE. The
    // positions were never touched, yet their empty list comes back as all five.
    EXPECT_THAT(*m_decided[0].ParamFilterList, testing::ElementsAre(P::DANCE, P::STYLE));
    EXPECT_THAT(*m_decided[0].PositionFilterList,
                testing::ElementsAre(Q::CENTER, Q::LEFT_FRONT, Q::RIGHT_FRONT, Q::LEFT_SIDE, Q::RIGHT_SIDE));
}

// A unit chosen and then left by the close button is forgotten: opening again starts from the given unit.
TEST_F(CardSortDialogTest, OpeningAgainForgetsAUnitChosenBeforeLeaving) {
    Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
    Choose("UnitB");
    TapObject("closeButtonUI");
    StepSeconds(0.5f);
    Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
    EXPECT_EQ(UnitLabel(), "Prism Bell");
    // Choosing a unit counts as a change, so an empty result here shows that the mark of the
    // change was dropped along with the unit.
    Decide();
    EXPECT_TRUE(m_decided.empty());
}

// Every way out but the decide button hands on nothing, however much was changed: the back key, a tap on the
// dimmed background and the close button.
TEST_F(CardSortDialogTest, LeavingOtherwiseThanByDecidingHandsOnNothing) {
    // The ways are plain function pointers, so their lambdas can capture nothing and use only free
    // or static helpers.
    const struct {
        const char* way;
        void (*leave)();
    } ways[] = {
        {"back key", [] { PressBack(); }},
        {"background",
         [] {
             Tap(Vec2{-490, 270});
         }},
        {"close button", [] { TapObject("closeButtonUI"); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Each round makes two changes before leaving, so a way out that decided would leave a
        // record. The list is not cleared between rounds: one stray record fails the later rounds
        // too, and the first trace that fails names its cause.
        Open(CARD_UNIT_FILTER_FLAG::UNIT_A);
        Choose("UnitB");
        TapText("Clear All");
        leave();
        StepSeconds(0.5f);
        EXPECT_FALSE(Get<UIButtonEvent>("decideButtonUI")->IsActiveAndEnabled()) << "the dialog has closed";
        EXPECT_TRUE(m_decided.empty());
    }
}

} // namespace
} // namespace kelm
