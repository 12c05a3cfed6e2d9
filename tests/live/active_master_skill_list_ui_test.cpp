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

// With no master skills the list shows nothing, but still waits its opening interval and its closing moves
// (0.4 s, then twice 1.0 s) before it tells the screen.
TEST_F(MasterSkillItemTest, AnEmptyListStillWaitsItsIntervalsBeforeItCompletes) {
    Show(R"(<Widget name="list" with="ActiveMasterSkillListUI" parent="items">
              <Object name="items">
                <Widget name="original" active="false" with="ActiveMasterSkillItemUI">
                  <Sprite name="charaIconUI"/><Label name="masterSkillNameUI"/><Label name="masterSkillDetailUI"/>
                </Widget>
              </Object>
            </Widget>)");
    const Ref<ActiveMasterSkillListUI> list = Get<ActiveMasterSkillListUI>("list");
    list->SetDisp({});
    list->Ready();
    int completed = 0;
    list->Play([&] { ++completed; });
    StepSeconds(2.3f);
    EXPECT_EQ(completed, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace kelm::versus
