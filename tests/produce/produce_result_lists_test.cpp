#include "produce/course_result/produce_result_ui.h"
#include "produce/course_result_page_test.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The produce result page on its own, given the rewards of a made-up course.
class ProduceResultListsTest : public CourseResultPageTest {
protected:
    ProduceResultListsTest() : CourseResultPageTest(R"(<ProducePage name="produceResultUI"/>)") {}

    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }
    bool IsActive(string_view name) const { return m_canvas->FindDeep(name, true)->IsActiveSelf(); }
};

// Each list has at least eight slots and keeps every reward past them; it can be dragged where it has no slot
// only when it holds as many rewards as the view has cells, and an empty one has nothing to bring in.
TEST_F(ProduceResultListsTest, FillsEachListToEightSlotsAndLetsOnlyAFullOneBeDragged) {
    const struct {
        int cards, items;
        int cardSlots, itemSlots;
        bool isCardDraggable, isItemDraggable;
    } cases[] = {
        {3, 0, 8, 8, false, false},
        {0, 12, 8, 12, false, true},
        {8, 8, 8, 8, false, false},
        {10, 10, 10, 10, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} cards, {} items", c.cards, c.items));
        const QuestResultData result(false, QUEST_RESULT_TYPE::MAIN_STORY, c.cards, c.items,
                                     QuestResultDummyData{});
        bool isBuilt = false;
        Get<ProduceResultUI>("produceResultUI")->ClearAndCreate(result, [&] { isBuilt = true; });
        EXPECT_TRUE(isBuilt);
        const Ref<RewardCardListUI> cards = Get<RewardCardListUI>("rewardCardListUI");
        const Ref<RewardItemListUI> items = Get<RewardItemListUI>("rewardItemListUI");
        EXPECT_EQ(cards->Items().Count(), c.cardSlots);
        EXPECT_EQ(items->Items().Count(), c.itemSlots);
        EXPECT_EQ(cards->GetSequence().has_value(), c.cards > 0);
        EXPECT_EQ(items->GetSequence().has_value(), c.items > 0);
        EXPECT_EQ(IsActive("rewardCardOutlineUI"), c.isCardDraggable);
        EXPECT_EQ(IsActive("rewardItemOutlineUI"), c.isItemDraggable);
    }
}

} // namespace
} // namespace kelm::course_result
