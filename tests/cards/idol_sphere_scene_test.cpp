#include "app/frame_test.h"
#include "cards/idol_sphere/release_conditions.h"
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
        Show("<OkCancelDialogUI/>");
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

// The release button asks only for a panel that can be opened: one whose way from the opened panels is not
// there yet is refused in the info bar, and nothing is sent.
TEST_F(IdolSphereSceneTest, TheReleaseAsksOnlyForAPanelThatCanBeOpened) {
    ASSERT_TRUE(scene);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    const Ref<SphereBoardUI> board = scene->GetComponentInChildren<SphereBoardUI>();
    const auto find = [&](bool canReach) -> Ptr<SpherePanelMst> {
        for (const Ptr<SpherePanelMst>& row :
             SpherePanelTable::FindAllAtSphereId(card->CardMst()->SphereId)) {
            const Ref<SpherePanelUI> cell = board->FindAtPanelId(row->PanelId);
            if (cell && !cell->IsReleased() && cell->CanRelease() == canReach &&
                !IdolSphereTask::FirstUnmet(*row, *card))
                return row;
        }
        return nullptr;
    };
    const struct {
        const char* what;
        Ptr<SpherePanelMst> panel;
        const char* shown;
    } cases[] = {
        {"out of reach", find(false), "Open the panel before this one first."},
        {"can be opened", find(true), "Open this panel?"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(each.panel);
        OpenDetail(each.panel->PanelId);
        Named("releaseButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.shown));
        const bool asks = Shows("Open this panel?");
        EXPECT_EQ(asks, each.panel == cases[1].panel);
        if (asks) Answer("Cancel");
        Named("closeButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
        StepSeconds(1);
    }
}

} // namespace
} // namespace kelm::idol_sphere
