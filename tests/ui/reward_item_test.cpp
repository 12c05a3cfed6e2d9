#include "ui/kit_test.h"
#include "ui/lists/reward_item_ui.h"

namespace kelm::expedition_list {
namespace {

class RewardRowTest : public KitTest {
protected:
    RewardRowTest() {
        const Ref<SceneObject> root = Build(R"(<Layout><Use file="Layouts/Expedition/reward_row.xml"/><Canvas>
            <RewardRow width="580"/></Canvas></Layout>)");
        StepFrames();
        m_list = root->FindDeep("rewardListUI", true)->GetComponent<RewardListUI>();
    }

    /// Whether each cell shows its empty slot, in the list's order.
    std::vector<bool> EmptySlots() const {
        std::vector<bool> empty;
        for (const Ref<RewardItemUI>& cell : m_list->ItemList())
            if (cell->GetSceneObject()->IsActiveSelf())
                empty.push_back(cell->GetSceneObject()->FindDeep("emptySpriteUI", true)->IsActiveSelf());
        return empty;
    }

    Ref<RewardListUI> m_list;
};

/// The counts show by default and hide once the list says so, on the cells there and on those made after;
/// a reward of id 0 is an empty slot.
TEST_F(RewardRowTest, CountsHideOnEveryCellAndANoRewardIsAnEmptySlot) {
    const PtrList<RewardData> rewards = {New<RewardData>(REWARD_TYPE::ITEM, "102", 3, false),
                                         New<RewardData>(REWARD_TYPE::ITEM, "0", 1, false)};
    m_list->ClearAndCreate(rewards);
    StepFrames();
    EXPECT_THAT(Texts(), testing::Contains("×3"));
    EXPECT_EQ(EmptySlots(), (std::vector<bool>{false, true}));

    m_list->SetIsDispCount(false);
    StepFrames();
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("×3")));
    m_list->ClearAndCreate(rewards);
    StepFrames();
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("×3")));
    EXPECT_EQ(EmptySlots(), (std::vector<bool>{false, true}));
}

} // namespace
} // namespace kelm::expedition_list
