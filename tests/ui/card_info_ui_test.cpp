#include "platform/widgets/sprite.h"
#include "ui/cards/card_info_ui.h"
#include "ui/icons/costume_icon.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using CardInfoTest = KitTest;

// The abilities of a position show one panel for each slot that its card has, set or empty, and none past
// them; a position without an understudy shows the empty mark.
TEST_F(CardInfoTest, APositionShowsAnAbilityPanelForEachSlotOfItsCard) {
    const Ref<SceneObject> root = Show("<CardInfo/>");
    const Ref<CardInfoUI> info = root->GetComponentInChildren<CardInfoUI>(true);
    ASSERT_TRUE(info);
    CardDataP data;
    data.card_uniqid = 1;
    data.card_id = 101;
    data.ability_slot = 2;
    data.ability_id1 = 1;
    info->SetDisp({}, {POSITION_TYPE::CENTER, New<CardData>(data), nullptr});
    info->SetDispType(DeckConfirmDispType::ABILITY);
    StepFrames();
    const List<Ref<AbilityInfoUI>> panels =
        root->FindDeep("abilities", true)->GetComponentsInChildren<AbilityInfoUI>(true);
    ASSERT_EQ(panels.size(), 4u);
    string shown;
    for (int i = 0; i < 4; ++i) shown += panels[i]->IsActiveSelf() ? char('1' + i) : '.';
    EXPECT_EQ(shown, "12..");
}

// A card that wears nothing shows the four costume slots empty: each its empty base, and no icon.
TEST_F(CardInfoTest, EachEmptyCostumeSlotShowsItsEmptyBase) {
    const Ref<SceneObject> root = Show("<CardInfo/>");
    const Ref<CardInfoUI> info = root->GetComponentInChildren<CardInfoUI>(true);
    CardDataP data;
    data.card_uniqid = 1;
    data.card_id = 101;
    info->SetDisp({}, {POSITION_TYPE::CENTER, New<CardData>(data), nullptr});
    info->SetDispType(DeckConfirmDispType::COSTUME);
    StepFrames();
    const auto panels = root->FindDeep("costumes", true)->GetComponentsInChildren<CostumeInfoUI>(true);
    EXPECT_EQ(panels.size(), 4u);
    for (const Ref<CostumeInfoUI>& panel : panels) {
        EXPECT_TRUE(panel->GetSceneObject()->FindDeep("emptyBaseUI", true)->IsActiveSelf());
        EXPECT_FALSE(panel->GetComponentInChildren<UICostumeIcon>(true)->GetSceneObject()->IsActiveSelf());
    }
}

} // namespace
} // namespace kelm
