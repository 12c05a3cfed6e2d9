#include <map>

#include "base/type_info.h"
#include "core/scene/object_lists.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "support/checks.h"
#include "ui/kit_test.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/apply_scroll_view.h"
#include "ui/lists/multiline_scroll.h"
#include "ui/lists/scroll_bar_adjust.h"
#include "ui/lists/scroll_view_ext.h"
#include "ui/number_list.h"

namespace kelm {

KELM_COMPONENT(NumberCell)
KELM_COMPONENT(NumberList)

/// A cell that shows its item anew by itself, as most of the game's cells do, and counts how often.
class RedrawnCell : public NumberCell {
public:
    void SetDisp(const int& number) override {
        m_number = number;
        NumberCell::SetDisp(number);
    }
    void UpdateDisp() override { ++m_updates; }
    int m_updates = 0;
    std::optional<int> m_number;
};
class RedrawnList : public RecordingList<RedrawnCell> {};
KELM_COMPONENT(RedrawnCell)
KELM_COMPONENT(RedrawnList)

/// Notes each binding as it is heard, the list's hook and the cell's own display in one log.
class OrderCell : public ScrollItemBehaviour, public IUISimpleScrollItem<int> {
public:
    void SetDisp(const int& number) override;
    void UpdateDisp() override {}
};
class OrderList : public RecordingList<OrderCell> {
public:
    std::vector<string> m_log;

protected:
    void OnInitializedItem(const Ref<OrderCell>&, int index, const int&) override {
        m_log.push_back(fmt::format("hook {}", index));
    }
};
void OrderCell::SetDisp(const int& number) {
    GetComponentInParent<OrderList>()->m_log.push_back(fmt::format("disp {}", number));
}
KELM_COMPONENT(OrderCell)
KELM_COMPONENT(OrderList)

/// Holds a bare strip, as a list does.
class StripHolder : public Component {
public:
    EndlessScrollUI strip;
    KELM_FIELDS(strip)
};
KELM_COMPONENT(StripHolder)

namespace {

using testing::ElementsAre;

class ListTest : public KitTest {
protected:
    /// The cells of a row `columns` across: with one the row itself, else its children "0001" upwards.
    static string Cells(int columns, string_view attributes) {
        if (columns == 1) return fmt::format(R"(<Label name="ScrollItem" active="false" {}/>)", attributes);
        return fmt::format(R"(<Repeat count="{}" from="1"><Label name="000$i" {}/></Repeat>)", columns,
                           attributes);
    }

    /// Shows two and a half rows.
    Ref<NumberList> ShowList(int columns) {
        Show(fmt::format(
            R"(<ScrollList name="list" with="NumberList" height="250" columns="{}">{}</ScrollList>)", columns,
            Cells(columns, R"(size="80 90" with="NumberCell")")));
        return Get<NumberList>("list");
    }

    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (const string& text : Texts()) numbers.push_back(std::stoi(text));
        std::ranges::sort(numbers);
        return numbers;
    }
};

// The pool holds four rows. With fewer than three cells a row, scrolling is on from three items; with more,
// once the items need more than the pool's rows less two.
TEST_F(ListTest, ShortListsShowTheirItemsAndScrollOnceTheirRowsOutgrowThePool) {
    const struct {
        int columns, count;
        size_t shown;
        bool scrolls;
    } cases[] = {{1, 0, 0, false}, {1, 1, 1, false},  {1, 2, 2, false},   {1, 3, 3, true},
                 {2, 3, 3, true},  {4, 1, 1, false},  {4, 2, 2, false},   {4, 8, 8, false},
                 {4, 9, 9, true},  {4, 99, 12, true}, {5, 10, 10, false}, {5, 11, 11, true}};
    for (const auto& c : cases) {
        const Ref<NumberList> list = ShowList(c.columns);
        list->CountTo(c.count);
        EXPECT_EQ(std::pair(Numbers().size(), list->IsEnable()), std::pair(c.shown, c.scrolls))
            << c.columns << " " << c.count;
        list->GetRoot()->DestroyImmediate();
    }
}

// A row's cells are its children "0001" upwards, whatever their order among the children, and with one to a
// row the row itself; rows are the items over the cells to a row, a part row counting whole. The pool holds
// four rows.
TEST_F(ListTest, CellsAreTakenByTheirNumbersAndTheLastRowShowsWhatIsLeft) {
    const struct {
        int columns, count, rows;
        string lastRow; ///< whether each cell of the last row is shown
    } cases[] = {{3, 10, 4, "100"}, {4, 5, 2, "1000"}, {5, 11, 3, "10000"}, {1, 7, 7, ""}};
    for (const auto& c : cases) {
        string cells = c.columns == 1 ? Cells(1, R"(size="80 90" with="NumberCell")") : "";
        for (int slot = c.columns; slot >= 1 && c.columns > 1; --slot)
            cells += fmt::format(R"(<Label name="{:04}" size="80 90" with="NumberCell"/>)", slot);
        Show(fmt::format(
            R"(<ScrollList name="list" with="NumberList" height="250" columns="{}">{}</ScrollList>)",
            c.columns, cells));
        const Ref<NumberList> list = Get<NumberList>("list");
        list->CountTo(c.count);
        StepFrames();
        const List<Ref<NumberCell>> built = list->ItemList();
        EXPECT_EQ(list->Limit(), c.rows) << c.columns << " " << c.count;
        for (int slot = 0; slot < c.columns; ++slot) {
            EXPECT_EQ(built[slot]->Name(), c.columns == 1 ? "-0000" : fmt::format("{:04}", slot + 1))
                << c.columns;
            EXPECT_EQ(built[slot]->GetComponent<Label>()->Text(), std::to_string(slot)) << c.columns;
        }
        if (!c.lastRow.empty()) {
            string shown;
            for (int at = built.Count() - c.columns; at < built.Count(); ++at)
                shown += built[at]->IsActiveSelf() ? '1' : '0';
            EXPECT_EQ(shown, c.lastRow) << c.columns << " " << c.count;
        }
        list->GetRoot()->DestroyImmediate();
    }
}

// A row without the child of some slot simply has fewer cells, and one without any cell has none: the list
// takes what each row carries and reports nothing. With one column only the row's own component is its cell.
TEST_F(ListTest, ARowMissingANumberedChildHasFewerCells) {
    const struct {
        const char* name;
        int columns;
        const char* cells;
        std::vector<string> row; ///< the names of the cells that each row gives
        /// The cells after the short row stand for the wrong places: the items go two to a row, and the last
        /// two nowhere.
        std::vector<string> texts;
    } cases[] = {
        {"no 0002",
         3,
         R"(<Label name="0001" size="80 90" with="NumberCell"/><Label name="0003" size="80 90" with="NumberCell"/>)",
         {"0001", "0003"},
         {"10", "11", "12", "13"}},
        {"no cell", 3, R"(<Widget name="0001" size="80 90"/>)", {}, {}},
        {"one column, its cell on a child",
         1,
         R"(<Widget name="ScrollItem" active="false" size="80 90"><Label name="0001" size="80 90" with="NumberCell"/></Widget>)",
         {},
         {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Show(fmt::format(
            R"(<ScrollList name="list" with="NumberList" height="250" columns="{}">{}</ScrollList>)",
            each.columns, each.cells));
        const Ref<NumberList> list = Get<NumberList>("list");
        ASSERT_NO_THROW(list->ClearAndCreate({10, 11, 12, 13, 14, 15}));
        std::vector<string> names, texts;
        for (const Ref<NumberCell>& cell : list->ItemList()) {
            names.push_back(cell->Name());
            texts.push_back(cell->GetComponent<Label>()->Text());
        }
        EXPECT_EQ(texts, each.texts);
        std::vector<string> expected;
        if (!each.row.empty())
            for (int row = 0; row < 2; ++row)
                expected.insert(expected.end(), each.row.begin(), each.row.end());
        EXPECT_EQ(names, expected) << "two rows of data";
        list->GetRoot()->DestroyImmediate();
    }
}

TEST_F(ListTest, AListOfNoneOrOneItemKeepsAnInvisiblePlaceholderThatTakesNoTap) {
    // The alpha of each active cell, in build order: the strip keeps two items' places, and the one without
    // an item ends its row.
    const struct {
        int columns, count;
        string alphas;
        std::vector<string> texts;
    } cases[] = {{1, 0, "00", {}},
                 {1, 1, "10", {"0"}},
                 {4, 0, "0", {}},
                 {4, 1, "10", {"0"}},
                 {1, 2, "11", {"0", "1"}}};
    for (const auto& c : cases) {
        Show(fmt::format(
            R"(<ScrollList name="list" with="NumberList" height="250" columns="{}">{}</ScrollList>)",
            c.columns, Cells(c.columns, R"(size="80 90" with="Collider NumberCell")")));
        const Ref<NumberList> list = Get<NumberList>("list");
        list->CountTo(c.count);
        StepFrames();
        string alphas;
        for (const Ref<NumberCell>& cell : list->ItemList()) {
            if (!cell->IsActiveSelf()) continue;
            alphas += cell->Alpha() == 0 ? '0' : '1';
            const Vec2 place = cell->GetGlobalPosition();
            EXPECT_EQ(NameAt(place) == cell->Name(), cell->Alpha() > 0) << c.columns << " " << c.count;
        }
        EXPECT_EQ(alphas, c.alphas) << c.columns << " " << c.count;
        EXPECT_EQ(Texts(), c.texts) << c.columns << " " << c.count;
        // The cells after the placeholder in its row are never bound, so none of them may take a tap as if
        // it showed the first item.
        int taking = 0;
        for (const Ref<NumberCell>& cell : list->GetComponentsInChildren<NumberCell>())
            taking += NameAt(cell->GetGlobalPosition()) == cell->Name();
        EXPECT_EQ(taking, c.count) << c.columns << " " << c.count;
        list->GetRoot()->DestroyImmediate();
    }
}

TEST_F(ListTest, APoolOfSixRowsScrollsFiveAcrossFromTwentyOneItemsAndOneAcrossFromFive) {
    const struct {
        int columns, count;
        bool scrolls;
    } cases[] = {{5, 20, false}, {5, 21, true}, {1, 4, false}, {1, 5, true}};
    for (const auto& c : cases) {
        Show(fmt::format(
            R"(<ScrollList name="list" with="NumberList" height="400" columns="{}">{}</ScrollList>)",
            c.columns, Cells(c.columns, R"(size="80 90" with="NumberCell")")));
        const Ref<NumberList> list = Get<NumberList>("list");
        ASSERT_EQ(list->ItemCount(), 6);
        list->CountTo(c.count);
        EXPECT_EQ(list->IsEnable(), c.scrolls) << c.columns << " " << c.count;
        list->GetRoot()->DestroyImmediate();
    }
}

TEST_F(ListTest, ARebuildForFewerItemsShowsOnlyThemAndOneForNoneBindsNothingButStillCompletes) {
    const Ref<NumberList> list = ShowList(1);
    int completed = 0;
    list->ClearAndCreate({5, 6, 7}, [&] { ++completed; });
    StepFrames();
    EXPECT_THAT(Numbers(), ElementsAre(5, 6, 7));
    list->ClearAndCreate({9}, [&] { ++completed; });
    StepFrames();
    EXPECT_THAT(Numbers(), ElementsAre(9));

    list->m_bound.clear();
    list->ClearAndCreate({}, [&] { ++completed; });
    StepFrames();
    EXPECT_THAT(Numbers(), ElementsAre());
    EXPECT_THAT(list->m_bound, ElementsAre());
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(list->IsEnable());
}

TEST_F(ListTest, ANewListInPlaceGivesTheCellsPastItsEndNoItemAndShowingAnewReachesHiddenCells) {
    Show(R"(<ScrollList name="list" with="RedrawnList" height="250" columns="1">
              <Label name="ScrollItem" active="false" size="80 90" with="RedrawnCell"/>
            </ScrollList>)");
    const Ref<RedrawnList> list = Get<RedrawnList>("list");
    list->ClearAndCreate({10, 11, 12});
    StepFrames();
    list->SetList({10, 11});
    StepFrames();
    const List<Ref<RedrawnCell>> cells = list->ItemList();
    EXPECT_EQ(cells[2]->GetComponent<Label>()->Text(), "0") << "bound to no item";
    EXPECT_TRUE(cells[2]->IsActiveSelf());

    cells[1]->SetActive(false);
    list->UpdateDisp();
    EXPECT_EQ(cells[1]->m_updates, 1) << "a hidden cell too";
}

// The placeholder of a list of none or one item, and the cells past the items in its last row, never given
// one, are asked too.
TEST_F(ListTest, ShowingTheItemsAnewReachesEveryCellPlaceholdersAndHiddenOnesToo) {
    const struct {
        int columns, count;
        const char* updates;
        const char* active;
    } cases[] = {{1, 0, "11", "11"}, {1, 1, "11", "11"}, {3, 4, "111111", "111100"}};
    for (const auto& [columns, count, expectedUpdates, expectedActive] : cases) {
        Show(fmt::format(
            R"(<ScrollList name="list" with="RedrawnList" height="250" columns="{}">{}</ScrollList>)",
            columns, Cells(columns, R"(size="80 90" with="RedrawnCell")")));
        const Ref<RedrawnList> list = Get<RedrawnList>("list");
        List<int> items;
        for (int i = 0; i < count; ++i) items.push_back(10 + i);
        list->ClearAndCreate(std::move(items));
        StepFrames();
        list->UpdateDisp();
        string updates, active;
        for (const Ref<RedrawnCell>& cell : list->ItemList()) {
            updates += std::to_string(cell->m_updates);
            active += cell->IsActiveSelf() ? '1' : '0';
        }
        EXPECT_EQ(updates, expectedUpdates) << count;
        EXPECT_EQ(active, expectedActive) << count;
        list->GetRoot()->DestroyImmediate();
    }
}

TEST_F(ListTest, ANewListInPlaceKeepsTheCellsLastBinding) {
    Show(R"(<ScrollList name="list" with="RedrawnList" height="250" columns="1">
              <Label name="ScrollItem" active="false" size="80 90" with="RedrawnCell"/>
            </ScrollList>)");
    const Ref<RedrawnList> list = Get<RedrawnList>("list");
    list->ClearAndCreate({10, 11});
    StepFrames();
    const auto first = list->m_bound;
    list->SetList({20, 21});
    EXPECT_EQ(list->m_bound, first) << "no binding runs again";
    EXPECT_EQ(list->ItemList()[0]->m_number, 20);
}

TEST_F(ListTest, TheSameItemsReorderedShowFromTheStartOnTheSameCells) {
    const Ref<NumberList> list = ShowList(1);
    list->CountTo(3);
    const List<Ref<NumberCell>> cells = list->ItemList();
    list->ResetPosition({2, 1, 0});
    StepFrames();
    EXPECT_EQ(list->ItemList(), cells) << "no rebuild";
    const auto first =
        std::ranges::find_if(cells, [](const Ref<NumberCell>& cell) { return cell->Index() == 0; });
    ASSERT_NE(first, cells.end());
    EXPECT_EQ((*first)->GetComponent<Label>()->Text(), "2");

    // Every cell of a pool two across, in the order of the list of cells.
    const Ref<NumberList> wide = ShowList(2);
    wide->CountTo(20);
    std::vector<std::pair<Ref<NumberCell>, int>> visited;
    wide->ForEach([&](const Ref<NumberCell>& cell, int at) { visited.emplace_back(cell, at); });
    const List<Ref<NumberCell>> wideCells = wide->ItemList();
    ASSERT_EQ(visited.size(), wideCells.size());
    EXPECT_EQ(visited.size() % 2, 0u);
    for (size_t i = 0; i < visited.size(); ++i)
        EXPECT_EQ(visited[i], std::pair(wideCells[i], static_cast<int>(i)));
}

// A reset binds by index, so it needs as many items as the list was built for: fewer fail at the first cell
// past their end, as many in another order show from the start.
TEST_F(ListTest, AResetToFewerItemsThanTheListWasBuiltForFails) {
    const Ref<NumberList> list = ShowList(1);
    list->CountTo(3);
    EXPECT_THROW(list->ResetPosition({7}), std::exception);
    list->ResetPosition({5, 4, 3});
    StepFrames();
    EXPECT_THAT(Numbers(), ElementsAre(3, 4, 5));
}

// A list hidden far down shows again from its first row.
TEST_F(ListTest, AHiddenListShownAndResetStandsAtItsStartAgain) {
    const Ref<NumberList> list = ShowList(1);
    list->CountTo(20);
    list->MoveRelativeYFromIndex(10);
    StepFrames();
    ASSERT_GT(Numbers().front(), 0);
    list->ScrollUI().SetActive(false);
    EXPECT_TRUE(Texts().empty());
    ActiveAndResetPosition(list->ScrollUI());
    StepFrames();
    EXPECT_EQ(Numbers().front(), 0);
}

// A list's own hook sees each cell before the cell shows its item, so that what the hook sets is shown.
TEST_F(ListTest, TheListsHookHearsACellBeforeItShowsItsItem) {
    Show(
        R"(<Object name="list" with="OrderList" scrollUI.lines="1" scrollUI.scrollUI.count="2" scrollUI.scrollUI.scrollItemObj="ScrollItem">
              <Panel name="scrollView" size="400 250" ScrollView.movement="Vertical">
                <WrapContent itemSize="100" with="UIScrollBounds"/>
                <Widget name="ScrollItem" active="false" size="80 90" with="OrderCell"/>
              </Panel>
            </Object>)");
    const Ref<OrderList> list = Get<OrderList>("list");
    list->CountTo(2);
    EXPECT_THAT(list->m_log, ElementsAre("hook 0", "disp 0", "hook 1", "disp 1"));
}

TEST_F(ListTest, ObjectListsSwitchTheirObjectsAndSkipMissingOnes) {
    Show(R"(<Widget name="a" active="false"/><Widget name="b" active="false"/>)");
    const Ref<SceneObject> a = Get<Transform>("a")->GetSceneObject(),
                           b = Get<Transform>("b")->GetSceneObject();
    ActiveObjectList{}.Active();
    ActiveObjectList{{a, nullptr, b}}.Active();
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
    DeactiveObjectList{{nullptr}}.Deactive();
    DeactiveObjectList{{b, nullptr}}.Deactive();
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
}

TEST_F(ListTest, TheBindingReachesEveryCellThatThePredicateLetsThrough) {
    const Ref<NumberList> list = ShowList(1);
    // Set before the list is built, and replaced by the list's own binding as it builds.
    int outside = 0;
    list->ScrollUI().mInitializedItem = [&](MultilineScrollUI<NumberCell>::OnInitializeItemData) {
        ++outside;
    };
    list->ScrollUI().mCanInitializeItem.push_back([](int index) { return index != 3; });
    list->CountTo(1);
    EXPECT_THAT(list->m_bound, ElementsAre(std::pair(0, 0)));
    list->m_bound.clear();
    list->CountTo(7);
    EXPECT_THAT(list->m_bound, ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(2, 2)));
    list->MoveRelativeYFromIndex(2);
    // The cell of item 3 is shown and indexed, but never bound: it shows no item.
    EXPECT_THAT(Numbers(), ElementsAre(2, 4));
    const auto cells = list->ItemList();
    const auto third = std::ranges::find_if(cells, [](const auto& cell) { return cell->Index() == 3; });
    ASSERT_NE(third, cells.end());
    EXPECT_TRUE((*third)->GetSceneObject()->IsActiveSelf());
    EXPECT_THAT(list->m_bound, testing::Contains(std::pair(4, 4)));
    EXPECT_THAT(list->m_bound, testing::Not(testing::Contains(testing::Key(3))));
    EXPECT_EQ(outside, 0);
}

// A cell fades through the widget that its layout names, and then stays shown when it is set up; without one
// it fades its own widget and hides itself until a list shows it.
TEST_F(ListTest, ACellGivenAWidgetToFadeStaysShownAndOneWithoutHidesItself) {
    Show(R"(<Label name="plain" size="80 90" alpha="0.5" with="NumberCell"/>
            <Widget name="given" with="NumberCell" parentUI="face"><Sprite name="face" alpha="0.25"/></Widget>)");
    const Ref<NumberCell> plain = Get<NumberCell>("plain"), given = Get<NumberCell>("given");
    EXPECT_FALSE(plain->IsActiveSelf());
    EXPECT_EQ(plain->Alpha(), 0.5f);
    EXPECT_TRUE(given->IsActiveSelf());
    EXPECT_EQ(given->Alpha(), 0.25f);
    given->SetIsValid(false);
    EXPECT_EQ(Get<Sprite>("face")->Alpha(), 0);
    EXPECT_EQ(given->GetComponent<Widget>()->Alpha(), 1) << "its own widget keeps its alpha";
}

TEST_F(ListTest, ScrollingNeedsAsManyRowsAsThePoolLessOne) {
    // A view of 600 with rows of 100: a pool of 8 rows.
    Show(
        R"(<ScrollList name="list" with="NumberList" height="600"><Label name="ScrollItem" active="false" size="80 90" with="NumberCell"/></ScrollList>)");
    const Ref<NumberList> list = Get<NumberList>("list");
    EXPECT_EQ(list->ItemCount(), 8);
    list->ScrollUI().SetEnabled(6);
    EXPECT_FALSE(list->IsEnable());
    list->ScrollUI().SetEnabled(7);
    EXPECT_TRUE(list->IsEnable());
    list->ScrollUI().SetLimitSafe(1);
    EXPECT_EQ(list->Limit(), 2);
    list->ScrollUI().SetLimit(0);
    EXPECT_EQ(list->Limit(), 2);
    list->ScrollUI().SetLimitSafe(5);
    EXPECT_EQ(list->Limit(), 5);
}

/// Shown after stepping, a list moves one row at a time once the frame has ended.
TEST_F(ListTest, AListShownAfterSteppingMovesRowByRowOnceItHasSettled) {
    const Ref<NumberList> list = ShowList(1);
    list->CountTo(9);
    list->ShowAfterStepping(7);
    EXPECT_THAT(Numbers(), testing::IsEmpty()) << "hidden until the end of the frame";
    StepFrames();
    EXPECT_THAT(Numbers(), testing::Contains(7));
    EXPECT_THAT(Numbers(), testing::Not(testing::Contains(4)));
}

TEST_F(ListTest, AFewCellsStandForAnyNumberOfItems) {
    const Ref<NumberList> list = ShowList(2);
    list->CountTo(9999);
    list->MoveRelativeYFromIndex(100);
    EXPECT_THAT(Numbers(), ElementsAre(200, 201, 202, 203, 204, 205));
    // Each move goes on from where the list stands, as the episode select's row after row does.
    for (int i = 0; i < 3; ++i) list->MoveRelativeYFromIndex(1);
    EXPECT_THAT(Numbers(), ElementsAre(206, 207, 208, 209, 210, 211));
    list->MoveRelativeYFromIndex(2);
    EXPECT_THAT(Numbers(), ElementsAre(210, 211, 212, 213, 214, 215));
    EXPECT_EQ(list->GetComponentsInChildren<NumberCell>().size(), 8u);

    list->CountTo(3);
    list->MoveRelativeYFromIndex(2); // a short list, which no drag moves, stays in place
    EXPECT_THAT(Numbers(), ElementsAre(0, 1, 2));
    EXPECT_NEAR(list->ItemList()[0]->GetGlobalPosition().y, 75, 0.01f);
    list->SetList({7, 8});
    EXPECT_THAT(Numbers(), ElementsAre(0, 7, 8)) << "the third cell is bound to no item, a number cell's 0";
}

TEST_F(ListTest, ASidewaysListReachesItsLastColumn) {
    Show(
        R"(<SideScrollList name="list" with="NumberList" width="300" columnWidth="100"><Label name="ScrollItem" active="false" size="90 90" with="NumberCell"/></SideScrollList>)");
    Get<NumberList>("list")->CountTo(6);
    Drag({140, 0}, {-400, 0});
    StepSeconds(1.5f);
    EXPECT_THAT(Numbers(), ElementsAre(3, 4, 5));
}

// Both presets start a drag where the finger was when it became one, and spring back from past the end.
TEST_F(ListTest, TheScrollViewPresetsStartADragWithoutAJumpAndSpringBack) {
    const std::pair<const char*, std::function<void(const Ref<ScrollView>&)>> presets[] = {
        {"a list's view",
         [](const Ref<ScrollView>& view) {
             const Ref<UIApplyScrollView> preset = view->AddComponent<UIApplyScrollView>();
             preset->FindBase();
             preset->Apply();
         }},
        {"the defaults", [](const Ref<ScrollView>& view) { UIScrollViewExt::ResetDefaultSettings(view); }},
    };
    for (const auto& [name, apply] : presets) {
        Show(R"(<Panel name="view" size="300 200" with="ScrollView">
                  <Repeat count="10"><Widget size="300 100" y="${-i*100}" with="Collider"/></Repeat>
                </Panel>)");
        const Ref<ScrollView> view = Get<ScrollView>("view");
        view->SetDragEffect(ScrollView::DragEffect::None);
        apply(view);
        const float start = view->GetLocalPositionY();
        Drag({0, -50}, {0, 50});
        EXPECT_NEAR(view->GetLocalPositionY() - start, 100 - Pointer::DRAG_DISTANCE, 0.1f) << name;
        view->MoveAbsolute(Vec2(0));
        Drag({0, -50}, {0, -150});
        StepSeconds(2);
        EXPECT_NEAR(view->GetLocalPositionY(), start, 0.5f) << name << ": back from past the start";
    }
    // The list's preset turns a wheel notch into 10 times 9 units.
    const Ref<ScrollView> view = Get<ScrollView>("view");
    view->SetScrollWheelFactor(1);
    const Ref<UIApplyScrollView> preset = view->AddComponent<UIApplyScrollView>();
    preset->FindBase();
    preset->Apply();
    const float start = view->GetLocalPositionY();
    view->Scroll(-1);
    StepSeconds(2);
    EXPECT_NEAR(std::abs(view->GetLocalPositionY() - start), 90, 0.5f);
}

// The list's preset sets every setting it names, and only once it has found its view.
TEST_F(ListTest, TheListsPresetSetsItsViewOnlyAfterFindingIt) {
    Show(R"(<Panel name="view" size="300 200" with="ScrollView UIApplyScrollView"/>)");
    const Ref<ScrollView> view = Get<ScrollView>("view");
    const auto field = [&]<class T>(std::type_identity<T>, string_view name) -> T& {
        return *static_cast<T*>(TypeOf<ScrollView>().FindField(name)->In(view.Get()));
    };
    const auto settings = [&] {
        return std::tuple(field(std::type_identity<ScrollView::DragEffect>(), "dragEffect"),
                          field(std::type_identity<float>(), "scrollWheelFactor"),
                          field(std::type_identity<float>(), "momentumAmount"),
                          field(std::type_identity<bool>(), "restrictWithinPanel"),
                          field(std::type_identity<bool>(), "smoothDragStart"),
                          field(std::type_identity<bool>(), "dampenOutOfBounds"));
    };
    view->SetDragEffect(ScrollView::DragEffect::None);
    view->SetScrollWheelFactor(1);
    view->SetMomentumAmount(0);
    view->SetRestrictWithinPanel(false);
    view->SetSmoothDragStart(false);
    view->SetDampenOutOfBounds(false);
    const Ref<UIApplyScrollView> preset = Get<UIApplyScrollView>("view");
    preset->Apply();
    EXPECT_EQ(settings(), std::tuple(ScrollView::DragEffect::None, 1.f, 0.f, false, false, false));
    preset->FindBase();
    preset->Apply();
    EXPECT_EQ(settings(),
              std::tuple(ScrollView::DragEffect::MomentumAndSpring, 10.f, 60.f, true, true, true));
}

// The defaults set every setting of the view, and clip its panel softly.
TEST_F(ListTest, TheViewDefaultsSetEverySettingAndClipThePanelSoftly) {
    Show(R"(<Widget name="view" size="300 200" with="ScrollView"/>)");
    const Ref<ScrollView> view = Get<ScrollView>("view");
    const auto field = [&]<class T>(std::type_identity<T>, string_view name) -> T& {
        return *static_cast<T*>(TypeOf<ScrollView>().FindField(name)->In(view.Get()));
    };
    view->GetPanel()->SetClip(false);
    view->GetPanel()->SetClipSoftness({0, 0});
    view->SetRestrictWithinPanel(false);
    view->SetDisableDragIfFits(false);
    view->SetSmoothDragStart(false);
    view->SetShowScrollBars(ScrollView::ShowCondition::Always);
    UIScrollViewExt::ResetDefaultSettings(view);
    EXPECT_EQ(std::tuple(field(std::type_identity<ScrollView::DragEffect>(), "dragEffect"),
                         field(std::type_identity<float>(), "scrollWheelFactor"),
                         field(std::type_identity<float>(), "momentumAmount"),
                         field(std::type_identity<bool>(), "restrictWithinPanel"),
                         field(std::type_identity<bool>(), "disableDragIfFits"),
                         field(std::type_identity<bool>(), "smoothDragStart"),
                         field(std::type_identity<ScrollView::ShowCondition>(), "showScrollBars")),
              std::tuple(ScrollView::DragEffect::MomentumAndSpring, 10.f, 35.f, true, true, true,
                         ScrollView::ShowCondition::OnlyIfNeeded));
    const Ref<Panel> panel = view->GetPanel();
    EXPECT_TRUE(panel->Clips());
    EXPECT_EQ(panel->ClipSoftness(), Vec2(2, 2));
}

// The bar stands at (447, 11) on the screen, and on the bar its background at (0, 161) and its foreground
// at (0, 163).
TEST_F(ListTest, TheSimpleListsBarPresetPlacesTheBarAndSizesBothItsSprites) {
    for (const string_view type : {"SIMPLE_LIST", "NONE"}) {
        Show(fmt::format(R"(<Widget pos="100 50">
              <Sprite name="bar" size="6 200" pos="10 10 1" ScrollBar.direction="TopToBottom"
                      ScrollBar.background="background" ScrollBar.foreground="foreground"
                      with="UIScrollBarAdjust" UIScrollBarAdjust.type="{}">
                <Sprite name="background" size="6 200" pos="0 0 2"/>
                <Sprite name="foreground" size="6 200" pos="0 0 3"/>
              </Sprite>
            </Widget>)",
                         type));
        const Ref<Sprite> background = Get<Sprite>("background"), foreground = Get<Sprite>("foreground");
        const auto global = [](const Ref<Sprite>& sprite) {
            return Vec2(GetGlobalPositionX(sprite), GetGlobalPositionY(sprite));
        };
        EXPECT_EQ(global(Get<Sprite>("bar")), Vec2(110, 60)) << "the layout keeps what it stores";
        Get<UIScrollBarAdjust>("bar")->Apply();
        if (type == "NONE") {
            EXPECT_EQ(global(background), Vec2(110, 60)) << "nothing moves";
            EXPECT_EQ(background->Size(), Vec2(6, 200));
            EXPECT_EQ(foreground->Size(), Vec2(6, 200));
            continue;
        }
        const struct {
            Ref<Sprite> sprite;
            Vec2 place, size;
            float z;
        } cases[] = {{background, {447, 172}, {8, 374}, 2}, {foreground, {447, 174}, {8, 376}, 3}};
        EXPECT_EQ(global(Get<Sprite>("bar")), Vec2(447, 11));
        EXPECT_EQ(Vec2(background->LocalPosition()), Vec2(0, 161));
        EXPECT_EQ(Vec2(foreground->LocalPosition()), Vec2(0, 163));
        for (const auto& c : cases) {
            EXPECT_EQ(global(c.sprite), c.place) << c.sprite->Name();
            EXPECT_EQ(c.sprite->Size(), c.size) << c.sprite->Name();
            EXPECT_EQ(c.sprite->GetType(), Graphic::Type::Sliced) << c.sprite->Name();
            EXPECT_EQ(c.sprite->GetPivot(), Pivot::Top) << c.sprite->Name();
            EXPECT_EQ(c.sprite->LocalPosition().z, c.z) << c.sprite->Name() << ": z is kept";
        }
    }
}

TEST_F(ListTest, TheBoundsArrowsShowOnlyWhileThereIsMoreThanRoomToSpare) {
    // The view shows 300 units; lists of 2, 3 and 4 rows of 100 are 200, 300 and 400 long. A list fits only
    // with 20 to spare.
    const struct {
        int rows;
        bool startArrow, endArrow;
    } cases[] = {{2, false, false}, {3, false, true}, {4, false, true}};
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Widget name="start"/><Widget name="end"/>
            <ScrollArea width="400" height="300">
              <WrapContent name="wrap" itemSize="100" minIndex="{}" maxIndex="0" with="UIScrollBounds"
                           leftArrow="../../../start" rightArrow="../../../end">
                <Widget size="400 100"/><Widget size="400 100" y="-100"/><Widget size="400 100" y="-200"/>
                <Widget size="400 100" y="-300" active="{}"/>
              </WrapContent>
            </ScrollArea>)",
                         1 - c.rows, c.rows == 4 ? "true" : "false"));
        Get<UIScrollBounds>("wrap")->CalcSize();
        Get<UIScrollBounds>("wrap")->SetIsArrowActive(true);
        StepFrames(2);
        EXPECT_EQ(std::pair(Get<Transform>("start")->IsActiveSelf(), Get<Transform>("end")->IsActiveSelf()),
                  std::pair(c.startArrow, c.endArrow))
            << c.rows;
    }
}

TEST_F(ListTest, TheBoundsArrowsAllowTheirToleranceAtEitherEndAndTwentyUnitsToSpare) {
    // Ten rows in a view of 600: rows of 58 fit with 20 to spare, rows of 59 do not. Only the bar's value
    // says how far the list has moved.
    const struct {
        int rowSize;
        float value;
        bool startArrow, endArrow;
    } cases[] = {
        {80, 0.005f, false, true}, {80, 0.995f, true, false}, {80, 0.5f, true, true},
        {58, 0.5f, false, false},  {59, 0.5f, true, true},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Widget name="start"/><Widget name="end"/>
            <Panel name="view" size="400 600" ScrollView.movement="Vertical" verticalBar="none">
              <WrapContent name="wrap" itemSize="{}" minIndex="-9" maxIndex="0" with="UIScrollBounds"
                           leftArrow="../../start" rightArrow="../../end" epsilon="0.01"/>
            </Panel>)",
                         c.rowSize));
        const Ref<UIScrollBounds> bounds = Get<UIScrollBounds>("wrap");
        bounds->CalcSize();
        bounds->SetIsArrowActive(true);
        Get<ScrollBar>("wrap")->SetValueWithoutCallback(c.value);
        StepFrames();
        EXPECT_EQ(std::pair(Get<Transform>("start")->IsActiveSelf(), Get<Transform>("end")->IsActiveSelf()),
                  std::pair(c.startArrow, c.endArrow))
            << c.rowSize << " at " << c.value;
    }
}

TEST_F(ListTest, TheBoundsSizeTheWholeListAndGiveTheViewItsBar) {
    // A vertical range counts its rows downwards from 0, both ends included; a horizontal one does not.
    const struct {
        const char* movement;
        int min, max, size;
    } cases[] = {{"Vertical", -9, 0, 1200}, {"Horizontal", 0, 9, 1080}, {"Vertical", 0, 0, 2}};
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Panel name="view" size="400 600" ScrollView.movement="{}" verticalBar="none">
              <WrapContent name="wrap" itemSize="120" minIndex="{}" maxIndex="{}" with="UIScrollBounds"/>
            </Panel>)",
                         c.movement, c.min, c.max));
        Get<UIScrollBounds>("wrap")->CalcSize();
        const Ref<Widget> widget = Get<Widget>("wrap");
        const bool vertical = c.movement == string_view("Vertical");
        EXPECT_EQ(vertical ? widget->Height() : widget->Width(), c.size) << c.movement << " " << c.min;
        EXPECT_EQ(widget->GetPivot(), vertical ? Pivot::Top : Pivot::Left);
        EXPECT_EQ(Get<ScrollView>("view")->GetScrollBar(), Get<ScrollBar>("wrap"))
            << "added where there was none";
    }
}

TEST_F(ListTest, TheBarAddedToAListWithoutOneNeitherHidesTheRowsNorStopsTheirDrags) {
    // Two rows fit in the view, ten do not. Behind the rows, the view's own collider takes the finger.
    for (const int rows : {2, 10}) {
        Show(
            fmt::format(R"(<Panel name="view" size="400 600" ScrollView.movement="Vertical" verticalBar="none"
                                   Collider.size="400 600">
              <WrapContent name="wrap" itemSize="120" minIndex="{}" maxIndex="0" with="UIScrollBounds" Widget.size="400 0">
                <Sprite name="row" size="380 20" y="-40"/>
              </WrapContent>
            </Panel>)",
                        1 - rows));
        Get<UIScrollBounds>("wrap")->CalcSize();
        Get<ScrollView>("view")->ResetPosition();
        StepFrames(2);
        EXPECT_EQ(Get<Widget>("row")->FinalAlpha(), 1) << rows;
        const float before = Get<Transform>("wrap")->GetGlobalPosition().y;
        Drag({0, -100}, {0, 100});
        // The rows follow the finger; a bar taking the drag would jump them to the finger's place along it.
        EXPECT_NEAR(Get<Transform>("wrap")->GetGlobalPosition().y - before, rows == 10 ? 200 : 0, 1) << rows;
    }
}

TEST_F(ListTest, AListWithoutBoundsOnItsWrapContentFailsToBuildAndSaysWhy) {
    Show(R"(<Object name="strip" with="StripHolder" strip.count="4">
              <Panel name="view" size="400 720" ScrollView.movement="Vertical" verticalBar="none">
                <WrapContent name="wrap" itemSize="120"/>
                <Widget name="ScrollItem" size="380 110"/>
              </Panel>
            </Object>)");
    const Ref<StripHolder> holder = Get<StripHolder>("strip");
    holder->strip.SetDefaultSceneObject(holder->GetSceneObject());
    bool completed = false;
    try {
        holder->strip.Create(3, {}, {}, [&] { completed = true; });
        ADD_FAILURE() << "built";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("UIScrollBounds"));
    }
    EXPECT_FALSE(completed);
    EXPECT_FALSE(EndlessScrollUI::IsCreating());
    EXPECT_EQ(Get<WrapContent>("wrap")->ChildCount(), 0) << "no row was built";
}

TEST_F(ListTest, AListWhoseSizingFailsLeavesTapsAlone) {
    Show(R"(<Object name="strip" with="StripHolder" strip.count="4">
              <Panel name="view" size="400 720" ScrollView.movement="Vertical" verticalBar="none">
                <WrapContent name="wrap" itemSize="120" with="UIScrollBounds"/>
                <Widget name="ScrollItem" size="380 110"/>
              </Panel>
            </Object>)");
    // A view without a panel has no clip to size the list by.
    Get<Panel>("view")->DestroyComponentImmediate();
    const Ref<StripHolder> holder = Get<StripHolder>("strip");
    holder->strip.SetDefaultSceneObject(holder->GetSceneObject());
    EXPECT_TRUE(test::ThrownKind([&] { holder->strip.Create(3, {}, {}, {}); }));
    EXPECT_FALSE(EndlessScrollUI::IsCreating()) << "every tap would be refused";
}

// Every list of the game is one of the kit's two pieces, whose build sizes the bounds on its wrap content.
TEST_F(ListTest, TheKitsListsCarryBoundsThatTheirBuildSizes) {
    // Views of 250 with rows or columns of 100.
    const struct {
        const char* piece;
        const char* size;
        int count;
        bool endArrow;
    } cases[] = {{"ScrollList", R"(height="250")", 2, false},
                 {"ScrollList", R"(height="250")", 9, true},
                 {"SideScrollList", R"(width="250" columnWidth="100")", 2, false},
                 {"SideScrollList", R"(width="250" columnWidth="100")", 9, true}};
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Widget name="start"/><Widget name="end"/>
            <{0} name="list" with="NumberList" {1}>
              <Label name="ScrollItem" active="false" size="80 90" with="NumberCell"/>
              <Set target="WrapContent" leftArrow="start" rightArrow="end"/>
            </{0}>)",
                         c.piece, c.size));
        Get<NumberList>("list")->CountTo(c.count);
        StepFrames(2);
        EXPECT_EQ(std::pair(Get<Transform>("start")->IsActiveSelf(), Get<Transform>("end")->IsActiveSelf()),
                  std::pair(false, c.endArrow))
            << c.piece << " " << c.count;
    }
}

class StripTest : public KitTest {
protected:
    /// A view of 720 with rows of 120, and a pool of `count` rows.
    EndlessScrollUI& ShowStrip(int count, string_view movement = "Vertical") {
        Show(fmt::format(R"(<Object name="strip" with="StripHolder" strip.count="{}">
              <Panel name="view" size="400 720" ScrollView.movement="{}" verticalBar="none">
                <WrapContent name="wrap" itemSize="120" with="UIScrollBounds"/>
              </Panel>
              <Widget name="ScrollItem" size="380 110"/>
            </Object>)",
                         count, movement));
        const Ref<StripHolder> holder = Get<StripHolder>("strip");
        holder->strip.SetDefaultSceneObject(holder->GetSceneObject());
        return holder->strip;
    }

    Ref<Panel> View() const { return Get<Panel>("view"); }
};

TEST_F(StripTest, TheLimitIsAtLeastTwoRowsCountedDownwardsOrRightwards) {
    const struct {
        const char* movement;
        int limit, strip, min, max;
    } cases[] = {{"Vertical", 0, 2, -1, 0},   {"Vertical", 1, 2, -1, 0},  {"Vertical", 5, 5, -4, 0},
                 {"Horizontal", 0, 2, 0, 1},  {"Horizontal", 1, 2, 0, 1}, {"Horizontal", 5, 5, 0, 4},
                 {"Unrestricted", 5, 5, 0, 0}};
    for (const auto& c : cases) {
        EndlessScrollUI& strip = ShowStrip(8, c.movement);
        strip.SetLimit(c.limit);
        const Ref<WrapContent> wrap = Get<WrapContent>("wrap");
        EXPECT_EQ(std::tuple(strip.Limit(), wrap->MinIndex(), wrap->MaxIndex()),
                  std::tuple(c.strip, c.min, c.max))
            << c.movement << " " << c.limit;
    }
}

TEST_F(StripTest, ThePoolIsNamedInOrderAndCompletesWithinTheCall) {
    EXPECT_EQ(std::vector({EndlessScrollUI::IndexToName(0), EndlessScrollUI::IndexToName(1),
                           EndlessScrollUI::IndexToName(9999), EndlessScrollUI::IndexToName(10000),
                           EndlessScrollUI::IndexToName(12345), EndlessScrollUI::IndexToName(-5)}),
              std::vector<string>({"-0000", "-0001", "-9999", "-10000", "-12345", "0005"}));

    EndlessScrollUI& strip = ShowStrip(8);
    std::vector<string> heard;
    bool creatingWhileBuilt = true;
    strip.Create(
        3,
        [&](const EndlessScrollUI::OnCreateData& row) {
            heard.push_back(fmt::format("{} {}", row.mSceneObject->Name(), row.mIndex));
        },
        {},
        [&] {
            heard.push_back("completed");
            creatingWhileBuilt = EndlessScrollUI::IsCreating();
        });
    EXPECT_THAT(heard, ElementsAre("-0000 0", "-0001 1", "-0002 2", "completed"));
    EXPECT_FALSE(creatingWhileBuilt);
    EXPECT_FALSE(Get<Transform>("ScrollItem")->IsActiveSelf());

    heard.clear();
    const Ref<Transform> row = Get<Transform>("wrap")->GetChild(0);
    strip.Clear(Note("cleared"));
    strip.Clear(Note("cleared again"));
    EXPECT_THAT(TakeHeard(), ElementsAre("cleared", "cleared again"));
    EXPECT_EQ(Get<Transform>("wrap")->GetAllChild().size(), 0u);
    // Out of the list at once, and destroyed with the frame.
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->HasParent());
    StepFrames(1);
    EXPECT_FALSE(row);
}

TEST_F(StripTest, APoolOfOneRowAlwaysShowsItsFirstPlace) {
    EndlessScrollUI& strip = ShowStrip(1);
    std::vector<std::pair<int, int>> reports;
    strip.Create(5, {}, [&](const EndlessScrollUI::OnInitializeItemData& row) {
        reports.emplace_back(row.mWrapIndex, row.mRealIndex);
    });
    strip.ResetPosition(); // a single row is left where it is by the build
    strip.MoveRelativeY(250);
    strip.MoveRelativeY(250);
    ASSERT_FALSE(reports.empty());
    for (const auto& report : reports) EXPECT_EQ(report, std::pair(0, 0));
}

// Whatever names the rows were given meanwhile, a reset names them by their place in the pool again and fills
// them from the first row of data, also when it keeps the view where it stands.
TEST_F(StripTest, AResetRenamesThePoolInOrderAndFillsItFromTheFirstRow) {
    EndlessScrollUI& strip = ShowStrip(8);
    std::vector<Ref<SceneObject>> rows;
    std::map<const SceneObject*, int> filledWith;
    strip.Create(
        20, [&](const EndlessScrollUI::OnCreateData& row) { rows.push_back(row.mSceneObject); },
        [&](const EndlessScrollUI::OnInitializeItemData& row) {
            filledWith[row.mSceneObject.Get()] = row.mRealIndex;
        });
    ASSERT_EQ(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetName(EndlessScrollUI::IndexToName(7 - static_cast<int>(i)));
    filledWith.clear();
    strip.SetIsResetClip(false);
    strip.ResetPosition();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Name(), EndlessScrollUI::IndexToName(static_cast<int>(i)));
        EXPECT_EQ(filledWith[rows[i].Get()], static_cast<int>(i)) << rows[i]->Name();
    }
}

TEST_F(StripTest, AMoveByRowsStopsThreeRowsPastWhatThePoolCovers) {
    // A pool of 8 rows of 120 in a view of 720. Rows that all fit in the view stay at their start, neither
    // going back past it nor leaving rows above the view that no drag could bring back.
    const struct {
        int limit;
        int index;
        float moved;
    } cases[] = {{20, 10, 1200}, {20, 30, 1800}, {20, 0, 0}, {7, 4, 240}, {3, 2, 0}, {6, 4, 0}};
    for (const auto& c : cases) {
        EndlessScrollUI& strip = ShowStrip(8);
        strip.Create(c.limit, {}, {});
        const float before = View()->LocalPosition().y;
        strip.MoveRelativeYFromIndex(c.index);
        EXPECT_FLOAT_EQ(View()->LocalPosition().y - before, c.moved) << c.limit << " rows, by " << c.index;
    }
}

TEST_F(StripTest, AResetPutsTheViewBackWhereItWasFoundUnlessThatIsOffOrTheViewDisabled) {
    for (const bool isResetClip : {true, false}) {
        EndlessScrollUI& strip = ShowStrip(8);
        strip.Create(20, {}, {});
        const Vec2 place = View()->LocalPosition(), clip = View()->ClipOffset();
        View()->SetLocalPositionY(place.y + 40); // as an animation of the screen might
        // The view's place is its own: the list's root, placed by its screen, stays where that put it.
        const Ref<Transform> root = Get<Transform>("strip");
        root->SetLocalPositionY(100);
        strip.SetIsResetClip(isResetClip);
        strip.ResetPosition();
        EXPECT_FLOAT_EQ(View()->LocalPosition().y, isResetClip ? place.y : place.y + 40) << isResetClip;
        EXPECT_EQ(View()->ClipOffset(), clip) << isResetClip;
        EXPECT_FLOAT_EQ(root->LocalPosition().y, 100) << isResetClip;
    }
    EndlessScrollUI& strip = ShowStrip(8);
    strip.Create(20, {}, {});
    const float place = View()->LocalPosition().y;
    View()->SetLocalPositionY(place + 40);
    strip.SetEnabled(false);
    strip.ResetClip();
    EXPECT_FLOAT_EQ(View()->LocalPosition().y, place + 40) << "disabled";
}

TEST_F(StripTest, TheWheelMovesOnlyAListTallerThanItsView) {
    for (const int limit : {3, 20}) {
        EndlessScrollUI& strip = ShowStrip(8);
        strip.Create(limit, {}, {});
        const float before = View()->LocalPosition().y;
        strip.Scroll(-1);
        StepSeconds(1);
        EXPECT_EQ(View()->LocalPosition().y != before, limit == 20) << limit << " rows";
    }
}

TEST_F(StripTest, DisablingHidesTheBarAndEnablingLeavesItHidden) {
    Show(R"(<Object name="strip" with="StripHolder" strip.count="8">
              <Panel name="view" size="400 720" ScrollView.movement="Vertical" ScrollView.verticalBar="verticalBar">
                <WrapContent name="wrap" itemSize="120" with="UIScrollBounds"/>
              </Panel>
              <VerticalBar height="720"/>
              <Widget name="ScrollItem" size="380 110"/>
            </Object>)");
    EndlessScrollUI& strip = Get<StripHolder>("strip")->strip;
    strip.SetDefaultSceneObject(Get<Transform>("strip")->GetSceneObject());
    strip.Create(20, {}, {});
    const Ref<ScrollBar> bar = Get<ScrollView>("view")->GetScrollBar();
    ASSERT_TRUE(bar);
    bar->SetAlpha(1);
    strip.SetEnabled(false);
    EXPECT_FALSE(strip.IsEnable());
    EXPECT_EQ(bar->GetComponent<Widget>()->Alpha(), 0);
    strip.SetEnabled(true);
    EXPECT_TRUE(strip.IsEnable());
    EXPECT_EQ(bar->GetComponent<Widget>()->Alpha(), 0);
}

// Only the momentum goes: a list gliding back into its view goes on gliding.
TEST_F(StripTest, DroppingTheMomentumLeavesAGlideBackRunning) {
    EndlessScrollUI& strip = ShowStrip(8);
    strip.Create(20, {}, {});
    const float start = View()->LocalPosition().y;
    View()->GetComponent<ScrollView>()->MoveRelative({0, -100}); // past the start
    View()->GetComponent<ScrollView>()->RestrictWithinBounds(false);
    strip.ResetCurrentMomentum();
    StepSeconds(1);
    EXPECT_NEAR(View()->LocalPosition().y, start, 0.5f);
}

TEST_F(StripTest, AResetCentresTheClipRegionAgainAlongTheViewsAxis) {
    const struct {
        const char* movement;
        Vec2 kept;
    } cases[] = {{"Vertical", {30, 0}}, {"Horizontal", {0, 50}}};
    for (const auto& c : cases) {
        EndlessScrollUI& strip = ShowStrip(8, c.movement);
        strip.Create(20, {}, {});
        const Vec2 center = View()->BaseClipRegion().Center();
        View()->SetBaseClipRegion(center + Vec2(30, 50), {400, 720});
        strip.ResetPosition();
        EXPECT_EQ(View()->BaseClipRegion().Center(), center + c.kept) << c.movement;
        EXPECT_EQ(View()->BaseClipRegion().Size(), Vec2(400, 720)) << c.movement;
    }
}

} // namespace
} // namespace kelm
