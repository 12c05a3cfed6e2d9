#include "base/checkout.h"
#include "cards/idol_sphere/panel_ui.h"
#include "master/master_manager.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/widget_test.h"
#include "userdata/cards/card_data.h"

#include <gtest/gtest.h>

namespace kelm::idol_sphere {
namespace {

/// One panel face over the sample tables, showing what it was given before each case.
class PanelFaceTest : public WidgetTest {
protected:
    PanelFaceTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        Show(R"(<Widget name="face" with="idol_sphere.PanelUI">
                  <Sprite name="baseSpriteUI" sprite="before"/>
                  <Sprite name="skillIconUI" sprite="before" active="false"/>
                  <Sprite name="textSpriteUI" active="false"/>
                  <Widget name="paramBaseUI" active="false"><Label name="paramLabelUI"/></Widget>
                </Widget>)");
    }
};

TEST_F(PanelFaceTest, ShowsTheKindOrTheSkillThatThePanelIsAbout) {
    const struct {
        PANEL_TYPE type;
        u32 growVocal;
        u32 getSkillId; // one without a row
        string base;
        bool isBaseEnabled;
        string caption; // empty for none shown
        string gain;    // empty for none shown
    } cases[] = {
        {PANEL_TYPE::VOCAL, 30, 0, "sphereicon_vocalup", true, "", "+30"},
        {PANEL_TYPE::SKILL_CHANGE, 0, 0, "", false, "", ""},
        {PANEL_TYPE::SKILL_GET, 0, 999'999, "before", true, "sphereicontext_get", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::to_string(static_cast<int>(c.type)));
        SpherePanelMst panel{};
        panel.PanelType = c.type;
        panel.GrowVocal = c.growVocal;
        panel.GetSkillId = c.getSkillId;
        Get<Sprite>("baseSpriteUI")->SetSpriteName("before");
        Get<Sprite>("baseSpriteUI")->SetEnabled(true);
        Get<PanelUI>("face")->SetDisp(New<CardData>(101), panel);

        EXPECT_EQ(Get<Sprite>("baseSpriteUI")->SpriteName(), c.base);
        EXPECT_EQ(Get<Sprite>("baseSpriteUI")->IsEnabled(), c.isBaseEnabled);
        const Ref<Sprite> caption = Get<Sprite>("textSpriteUI");
        EXPECT_EQ(caption->IsActiveSelf() ? caption->SpriteName() : "", c.caption);
        const Ref<Label> gain = Get<Label>("paramLabelUI");
        EXPECT_EQ(gain->IsActiveInHierarchy() ? gain->Text() : "", c.gain);
        EXPECT_FALSE(Get<Sprite>("skillIconUI")->IsActiveSelf());
    }
}

} // namespace
} // namespace kelm::idol_sphere
