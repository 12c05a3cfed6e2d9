#include "app/frame_test.h"
#include "cards/idol_sphere/sphere_board_ui.h"
#include "doors/idol_sphere_scene.h"
#include "master/cards/card.h"
#include "master/cards/sphere.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::idol_sphere {
namespace {

/// The board of the offline player's centre card, over the frame.
class IdolSphereSceneTest : public OfflineFrameTest {
protected:
    IdolSphereSceneTest() {
        IdolSphereDoor::LoadAdditive({});
        scene = AwaitScene("IdolSphereScene");
    }

    /// Taps the panel of that id on the board, and waits for its detail to open.
    void OpenDetail(u32 panelId) {
        scene->GetComponentInChildren<SphereBoardUI>()->mReleasedPanelUI(panelId);
        StepSeconds(0.5f);
        ASSERT_TRUE(Named("panelDetailUI")->IsActiveInHierarchy());
    }

    Ref<SceneObject> Named(string_view name) const { return scene->FindDeep(name, true); }

    Ref<SceneObject> scene;
};

// A panel id that the card's sphere lacks opens the detail with no row in it, as the last one left it;
// neither its release nor its skill button, which a skill panel left up, may then follow the missing row.
TEST_F(IdolSphereSceneTest, ThePressesOfADetailWithoutARowDoNothing) {
    ASSERT_TRUE(scene);
    const u32 sphereId = MngDeckData::CenterCardData()->CardMst()->SphereId;
    const auto rows = SpherePanelTable::FindAllAtSphereId(sphereId);
    const auto skill = std::ranges::find_if(rows, [](const Ptr<SpherePanelMst>& row) {
        return row->PanelType == PANEL_TYPE::SKILL_LEVEL_UP || row->PanelType == PANEL_TYPE::SKILL_GET;
    });
    ASSERT_NE(skill, rows.end());
    OpenDetail((*skill)->PanelId);
    ASSERT_TRUE(Named("skillDetailButtonUI")->IsActiveInHierarchy());
    Named("closeButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);

    OpenDetail(99999);
    EXPECT_TRUE(Named("skillDetailButtonUI")->IsActiveInHierarchy());
    for (const string_view name : {"releaseButtonUI", "skillDetailButtonUI"}) {
        SCOPED_TRACE(name);
        Named(name)->GetComponent<UIButtonEvent>()->mReleased();
        StepSeconds(0.5f);
        EXPECT_FALSE(UIDialog::IsOpenAny() && Shows("Open this panel?"));
    }
}

} // namespace
} // namespace kelm::idol_sphere
