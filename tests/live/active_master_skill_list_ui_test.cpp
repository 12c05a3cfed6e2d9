#include "live/live_vs/active_master_skill_list_ui.h"

#include "support/widget_test.h"

namespace kelm::versus {
namespace {

using MasterSkillItemTest = WidgetTest;

// The move to a place starts from wherever the item stands once its delay is over, not where it stood when
// the move was made: in the list, the earlier moves of its sequence place it first.
TEST_F(MasterSkillItemTest, TheMoveToAPlaceStartsWhereTheItemStandsWhenItBegins) {
    Show(R"(<Widget name="item" with="ActiveMasterSkillItemUI">
              <Sprite name="charaIconUI"/><Label name="masterSkillNameUI"/><Label name="masterSkillDetailUI"/>
            </Widget>)");
    const Ref<ActiveMasterSkillItemUI> item = Get<ActiveMasterSkillItemUI>("item");
    const Ref<SceneObject> object = item->GetSceneObject();
    item->GetMoveTween(100, 1, Ease::Linear).SetDelay(0.5f);
    object->SetLocalPosition({50, 0, 0});
    StepSeconds(0.75f);
    EXPECT_NEAR(object->LocalPosition().x, 62.5f, 2) << "a quarter of the way from 50";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, 100);
}

} // namespace
} // namespace kelm::versus
