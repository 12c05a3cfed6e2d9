/*
 * Gives PanelUI one panel record after another and compares the widgets it may change with a table
 * of expected names and texts. The fixture loads the sample master tables and builds the face with
 * marker sprites named "before"; the test then resets the base sprite, calls SetDisp and reads the
 * widgets back.
 */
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
                  <Label name="paramLabelUI" active="false"/>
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
        string icon;    // empty for none shown
    } cases[] = {
        {PANEL_TYPE::VOCAL, 30, 0, "sphereicon_vocalup", true, "", "+30", ""},
        {PANEL_TYPE::SKILL_CHANGE, 0, 0, "", false, "", "", ""},
        {PANEL_TYPE::SKILL_GET, 0, 999'999, "before", true, "sphereicontext_get", "", ""},
        {PANEL_TYPE::SKILL_GET, 0, 101, "base_ability_vo", true, "sphereicontext_get", "",
         "icon_skill_10001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::to_string(static_cast<int>(c.type)));
        SpherePanelMst panel{};
        panel.m_panelType = c.type;
        panel.m_growVocal = c.growVocal;
        panel.m_getSkillId = c.getSkillId;
        // The marker and the enabled state are put back for each case, because the SKILL_CHANGE
        // case ends with a disabled sprite without a name, and the one after it expects "before"
        // to be left alone: skill 999999 has no row to take a base from.
        Get<Sprite>("baseSpriteUI")->SetSpriteName("before");
        Get<Sprite>("baseSpriteUI")->SetEnabled(true);
        Get<PanelUI>("face")->SetDisp(New<CardData>(101), panel);

        EXPECT_EQ(Get<Sprite>("baseSpriteUI")->SpriteName(), c.base);
        EXPECT_EQ(Get<Sprite>("baseSpriteUI")->IsEnabled(), c.isBaseEnabled);
        const Ref<Sprite> caption = Get<Sprite>("textSpriteUI");
        EXPECT_EQ(caption->IsActiveSelf() ? caption->SpriteName() : "", c.caption);
        const Ref<Label> gain = Get<Label>("paramLabelUI");
        EXPECT_EQ(gain->IsActiveInHierarchy() ? gain->Text() : "", c.gain);
        const Ref<Sprite> icon = Get<Sprite>("skillIconUI");
        EXPECT_EQ(icon->IsActiveSelf() ? icon->SpriteName() : "", c.icon);
        // Hidden again, so that an icon shown for one case cannot be read as the next one's.
        icon->SetActive(false);
    }
}

} // namespace
} // namespace kelm::idol_sphere
