#include "base/files.h"
#include "master/quests/expedition.h"
#include "menus/expedition/expedition_views.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"
#include "ui/layout/layout_helpers.h"

namespace kelm::expedition {
namespace {

/// The hub's view while nobody is away.
class DefaultViewTest : public KitTest {
protected:
    DefaultViewTest() {
        const Ref<SceneObject> root = Show(R"(
<Object name="view">
  <Label name="overview"/><Label name="info"/><Label name="warning"/><Label name="lack"/>
  <Widget name="list" size="200 48" with="Collider UIButtonEvent"/>
</Object>)");
        m_view.m_root = root->FindDeep("view", true);
        m_view.m_overviewLabelUI = Get<Label>("overview");
        m_view.m_infoLabelUI = Get<Label>("info");
        m_view.m_defaultWarningLabelUI = Get<Label>("warning");
        m_view.m_lackExpeditionWarningLabelUI = Get<Label>("lack");
        m_view.m_listButtonUI = Get<UIButtonEvent>("list");
    }

    /// Which of the list button, the default warning and the lack warning show.
    std::array<bool, 3> Shown() const {
        return {m_view.m_listButtonUI->IsActiveSelf(), m_view.m_defaultWarningLabelUI->IsActiveSelf(),
                m_view.m_lackExpeditionWarningLabelUI->IsActiveSelf()};
    }

    DefaultBaseUI m_view;
};

/// With expeditions on offer the view shows the way to the list; with none it hides it and tells the lack
/// instead.
TEST_F(DefaultViewTest, ListButtonOnlyWhileExpeditionsAreOnOffer) {
    ASSERT_FALSE(ExpeditionTable::List().empty());
    m_view.UpdateDisp();
    EXPECT_EQ(Shown(), (std::array<bool, 3>{true, true, false}));

    ExpeditionTable::LoadFromCsv("");
    m_view.UpdateDisp();
    EXPECT_EQ(Shown(), (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(m_view.m_lackExpeditionWarningLabelUI->Text().empty());
}

class ExpeditionListLayoutTest : public KitTest {};

// The destinations list is a simple list: as its screen is built, its bar stands at (447, 11) on the screen,
// in a frame of 8 by 374 from y 172 down, and shows a list that does not fit along that frame only.
TEST_F(ExpeditionListLayoutTest, TheListsBarCarriesTheSimpleListPreset) {
    const Ref<SceneObject> canvas =
        Build(ReadTextFile(CheckoutPath("assets/Scenes/ExpeditionListScene.xml")));
    const Ref<SceneObject> list = canvas->FindDeep("expeditionListUI", true);
    const Ref<ScrollBar> bar = list->FindDeep("verticalBar", true)->GetComponent<ScrollBar>();
    const Ref<Sprite> background = bar->Background()->GetComponent<Sprite>();
    const Ref<Sprite> foreground = bar->Foreground()->GetComponent<Sprite>();
    EXPECT_EQ(Vec2(GetGlobalPositionX(bar), GetGlobalPositionY(bar)), Vec2(447, 11));
    EXPECT_EQ(Vec2(background->LocalPosition()), Vec2(0, 161));
    EXPECT_EQ(background->Size(), Vec2(8, 374));
    EXPECT_EQ(foreground->GetPivot(), Pivot::Top);
    EXPECT_EQ(foreground->Width(), 8);
    EXPECT_FALSE(bar->GetComponent<Sprite>()->HasImage()) << "the frame is the background alone";
    // Half the list shown, scrolled to the end: the foreground fills the lower half of the frame.
    bar->Show(1, 0.5f);
    EXPECT_EQ(foreground->Height(), 187);
    EXPECT_EQ(Vec2(foreground->LocalPosition()), Vec2(0, 161 - 187));
    EXPECT_EQ(background->Alpha(), 1);
    bar->Show(0, 1);
    EXPECT_EQ(std::pair(background->Alpha(), foreground->Alpha()), std::pair(0.f, 0.f))
        << "all shown: no bar";
    canvas->Destroy();
}

} // namespace
} // namespace kelm::expedition
