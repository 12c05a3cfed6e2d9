#include "core/selectable_list.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "ui/lists/item_element.h"
#include "userdata/items/item_data.h"

namespace kelm {
namespace {

/// A live item's cell, ticked by the choice that the screen shares with all its cells.
class ItemElementTest : public KitTest {
protected:
    ItemElementTest() {
        m_root =
            Build(R"(<Layout><Use file="Layouts/Kit/lists.xml"/><Canvas><ItemElement/></Canvas></Layout>)");
        StepFrames();
        // Hidden until a list shows it.
        m_cell = m_root->GetComponentInChildren<ItemElementUI>(true);
    }

    static Ptr<ItemData> Item(u64 uniqId, u32 itemId) {
        return New<ItemData>(ItemDataP{.item_uniqid = uniqId, .item_id = itemId, .amount = 20});
    }
    string Tick() const {
        const bool on = m_root->FindDeep("onIconUI", true)->IsActiveSelf();
        const bool off = m_root->FindDeep("offIconUI", true)->IsActiveSelf();
        return on == off ? "both" : on ? "on" : "off";
    }

    Ref<SceneObject> m_root;
    Ref<ItemElementUI> m_cell;
};

TEST_F(ItemElementTest, FollowsTheSharedChoiceAtEachRedraw) {
    const auto choice = New<SelectableList<Ptr<ItemData>>>();
    // Throat Drops (601) and Dance Shoes (602) of the sample items.
    m_cell->SetDisp(Item(1, 601));
    EXPECT_EQ(Tick(), "off") << "no choice handed yet";
    EXPECT_EQ(m_root->FindDeep("nameLabelUI", true)->GetComponent<Label>()->Text(), "Throat Drops");

    m_cell->SetSelectedItemList(choice);
    m_cell->UpdateDisp();
    EXPECT_EQ(Tick(), "off");
    // Another stack of the same item counts: the tick goes by item id.
    choice->Add(Item(2, 601));
    m_cell->UpdateDisp();
    EXPECT_EQ(Tick(), "on");
    choice->Clear();
    choice->Add(Item(3, 602));
    m_cell->UpdateDisp();
    EXPECT_EQ(Tick(), "off");
}

} // namespace
} // namespace kelm
