#include "master/player/const.h"
#include "master/texts/system_text.h"
#include "menu_kit/stamina/use_check_ui.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

class UseCheckTest : public KitTest {
protected:
    UseCheckTest() {
        m_root = Build(
            R"(<Layout><Use file="Layouts/Produce/stamina.xml"/><Canvas><UseCheckUI/></Canvas></Layout>)");
        StepFrames();
        m_dialog = m_root->GetComponentInChildren<UseCheckUI>(true);
    }

    /// Opens the dialog for three of the item, and lets it settle.
    void Open(u32 itemId) {
        ItemDataP row;
        row.item_uniqid = 1;
        row.item_id = itemId;
        row.amount = 3;
        m_dialog->Open(New<ItemData>(row));
        StepFrames();
    }

    Ref<SceneObject> m_root;
    Ref<UseCheckUI> m_dialog;
};

/// A star item shows what the player would hold after it, never more than the stars' limit.
TEST_F(UseCheckTest, AStarItemShowsTheStarsAfterItUpToTheLimit) {
    const auto text = [&](string_view name) {
        return m_root->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    const u32 cap = GetValue(CONST_ID::MAX_STAR);
    // Item 711 holds 50 vocal stars.
    const struct {
        u32 before;
        u32 after;
    } cases[] = {{0, 50}, {cap - 51, cap - 1}, {cap - 50, cap}, {cap - 1, cap}, {cap, cap}};
    for (const auto& c : cases) {
        MngPlayerData::StarData()->Set(StarDataP{c.before, 7, 7});
        Open(711);
        EXPECT_EQ(text("effectBeforeUI"),
                  FormatWith(SYSTEM_TEXT_ID::ITEM_USE_ADD_STAR_EFFECT_FORMAT, c.before));
        EXPECT_EQ(text("effectAfterUI"), FormatWith(SYSTEM_TEXT_ID::ITEM_USE_ADD_STAR_EFFECT_FORMAT, c.after))
            << c.before;
        m_dialog->Close();
        StepSeconds(1);
    }
    MngPlayerData::Clear();
}

/// A produce item's effect is not shown, and the count row closes up to the middle of the two rows' place.
TEST_F(UseCheckTest, AProduceItemHidesTheEffectRowAndTheCountRowClosesUp) {
    const auto rowY = [&](string_view label) {
        Ref<SceneNode> row = m_root->FindDeep(label, true);
        while (row->GetParent()->Name() != "gridUI") row = row->GetParent();
        return row->LocalPosition().y;
    };
    // 701 restores stamina; 711, a produce item, holds stars.
    const struct {
        u32 itemId;
        bool isEffectShown;
        float countY;
    } cases[] = {{701, true, 23}, {711, false, 0}};
    for (const auto& c : cases) {
        Open(c.itemId);
        EXPECT_EQ(m_root->FindDeep("effectBaseUI", true)->IsActiveSelf(), c.isEffectShown) << c.itemId;
        EXPECT_EQ(rowY("haveCountBeforeUI"), c.countY) << c.itemId;
        if (c.isEffectShown) {
            EXPECT_EQ(rowY("effectBeforeUI"), c.countY - 46);
        }
        m_dialog->Close();
        StepSeconds(1);
    }
}

} // namespace
} // namespace kelm
