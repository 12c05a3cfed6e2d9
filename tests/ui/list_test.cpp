#include "ui/kit_test.h"
#include "ui/lists/multiline_scroll.h"
#include "ui/number_list.h"

namespace kelm {

KELM_COMPONENT(NumberCell)
KELM_COMPONENT(NumberList)

namespace {

using testing::ElementsAre;

class ListTest : public KitTest {
protected:
    /// Shows two and a half rows.
    Ref<NumberList> ShowList(int columns) {
        Show(fmt::format(R"(<ScrollList name="list" with="NumberList" height="250" columns="{}">
                              <Label size="80 90" with="NumberCell"/>
                            </ScrollList>)",
                         columns));
        return Get<NumberList>("list");
    }

    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (const string& text : Texts()) numbers.push_back(std::stoi(text));
        std::ranges::sort(numbers);
        return numbers;
    }
};

TEST_F(ListTest, ShortListsShowTheirItemsAndScrollOnlyIfTheyOverflow) {
    const struct {
        int columns, count;
        size_t shown;
        bool scrolls;
    } cases[] = {{1, 0, 0, false}, {1, 1, 1, false}, {1, 2, 2, false}, {1, 3, 3, true},
                 {4, 1, 1, false}, {4, 8, 8, false}, {4, 9, 9, true},  {4, 99, 12, true}};
    for (const auto& c : cases) {
        const Ref<NumberList> list = ShowList(c.columns);
        list->CountTo(c.count);
        EXPECT_EQ(std::pair(Numbers().size(), list->IsEnable()), std::pair(c.shown, c.scrolls))
            << c.columns << " " << c.count;
        list->GetRoot()->DestroyImmediate();
    }
}

TEST_F(ListTest, AFewCellsStandForAnyNumberOfItems) {
    const Ref<NumberList> list = ShowList(2);
    list->CountTo(9999);
    list->MoveRelativeYFromIndex(100);
    EXPECT_THAT(Numbers(), ElementsAre(200, 201, 202, 203, 204, 205));
    list->MoveRelativeYFromIndex(1'000'000);
    EXPECT_THAT(Numbers(), ElementsAre(9994, 9995, 9996, 9997, 9998));
    EXPECT_EQ(list->GetComponentsInChildren<NumberCell>().size(), 7u);

    list->CountTo(3);
    list->MoveRelativeYFromIndex(2); // a short list stays in place
    EXPECT_THAT(Numbers(), ElementsAre(0, 1, 2));
    EXPECT_NEAR(list->ItemList()[0]->GetGlobalPosition().y, 75, 0.01f);
    list->SetList({7, 8});
    EXPECT_THAT(Numbers(), ElementsAre(7, 8));
}

TEST_F(ListTest, ASidewaysListReachesItsLastColumn) {
    Show(
        R"(<SideScrollList name="list" with="NumberList" width="300" columnWidth="100"><Label size="90 90" with="NumberCell"/></SideScrollList>)");
    Get<NumberList>("list")->CountTo(6);
    Drag({140, 0}, {-400, 0});
    StepSeconds(1.5f);
    EXPECT_THAT(Numbers(), ElementsAre(3, 4, 5));
}

TEST_F(ListTest, TheBoundsArrowsShowOnlyWhileThereIsMoreThanRoomToSpare) {
    // The view shows 300 units; lists of 2, 3 and 4 rows of 100 are 200, 300 and 400 long.
    const struct {
        int rows;
        bool startArrow, endArrow;
    } cases[] = {{2, false, false}, {3, false, false}, {4, false, true}};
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
        StepFrames(2);
        EXPECT_EQ(std::pair(Get<Transform>("start")->IsActiveSelf(), Get<Transform>("end")->IsActiveSelf()),
                  std::pair(c.startArrow, c.endArrow))
            << c.rows;
    }
}

} // namespace
} // namespace kelm
