#include "master/player/const.h"
#include "master/texts/system_text.h"
#include "menu_kit/stamina/use_check_ui.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using UseCheckTest = KitTest;

/// A star item shows what the player would hold after it, never more than the stars' limit.
TEST_F(UseCheckTest, AStarItemShowsTheStarsAfterItUpToTheLimit) {
    const Ref<SceneObject> root =
        Build(R"(<Layout><Use file="Layouts/Produce/stamina.xml"/><Canvas><UseCheckUI/></Canvas></Layout>)");
    StepFrames();
    const Ref<UseCheckUI> dialog = root->GetComponentInChildren<UseCheckUI>(true);
    const auto text = [&](string_view name) {
        return root->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    const u32 cap = GetValue(CONST_ID::MAX_STAR);
    // Item 711 holds 50 vocal stars.
    const struct {
        u32 before;
        u32 after;
    } cases[] = {{0, 50}, {cap - 51, cap - 1}, {cap - 50, cap}, {cap - 1, cap}, {cap, cap}};
    for (const auto& c : cases) {
        MngPlayerData::StarData()->Set(StarDataP{c.before, 7, 7});
        ItemDataP row;
        row.item_uniqid = 1;
        row.item_id = 711;
        row.amount = 3;
        dialog->Open(New<ItemData>(row));
        StepFrames();
        EXPECT_EQ(text("effectBeforeUI"),
                  FormatWith(SYSTEM_TEXT_ID::ITEM_USE_ADD_STAR_EFFECT_FORMAT, c.before));
        EXPECT_EQ(text("effectAfterUI"), FormatWith(SYSTEM_TEXT_ID::ITEM_USE_ADD_STAR_EFFECT_FORMAT, c.after))
            << c.before;
        dialog->Close();
        StepSeconds(1);
    }
    MngPlayerData::Clear();
}

} // namespace
} // namespace kelm
