#include "master/quests/expedition.h"
#include "menus/expedition/expedition_views.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"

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

} // namespace
} // namespace kelm::expedition
