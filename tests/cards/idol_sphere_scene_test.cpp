#include "app/frame_test.h"
#include "cards/idol_sphere/panel_detail_ui.h"
#include "cards/idol_sphere/release_conditions.h"
#include "cards/idol_sphere/sphere_board_ui.h"
#include "doors/idol_sphere_scene.h"
#include "master/cards/card.h"
#include "master/cards/sphere.h"
#include "master/player/const.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_panel_data.h"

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
    void Press(string_view name) const { Named(name)->GetComponent<UIButtonEvent>()->mReleased(); }
    Ref<PanelDetailUI> Detail() const { return Named("panelDetailUI")->GetComponent<PanelDetailUI>(); }
    PtrList<SpherePanelMst> Rows() const {
        return SpherePanelTable::FindAllAtSphereId(MngDeckData::CenterCardData()->CardMst()->SphereId);
    }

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

// Outside the tutorial a tap on the dimmed board around the detail closes it.
TEST_F(IdolSphereSceneTest, ATapOnTheFadeClosesTheDetail) {
    ASSERT_TRUE(scene);
    OpenDetail(SpherePanelTable::FindAllAtSphereId(MngDeckData::CenterCardData()->CardMst()->SphereId)
                   .at(0)
                   ->PanelId);
    Tap({-490, -270});
    StepSeconds(0.5f);
    EXPECT_FALSE(Named("panelDetailUI")->IsActiveInHierarchy());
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

// A position-level panel on a card whose best position is at its top level is opened only after a warning,
// and the message then names no gain, which the card cannot take.
TEST_F(IdolSphereSceneTest, APositionPanelAtTheTopLevelWarnsAndOpensWithTheCommonMessage) {
    ASSERT_TRUE(scene);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    CardDataP top = card->Data();
    top.level = top.max_level;
    const auto maxLevel = static_cast<u16>(GetValue(CONST_ID::MAX_POSITION_LEVEL));
    for (u16* level : {&top.position_level_c, &top.position_level_lf, &top.position_level_rf,
                       &top.position_level_ls, &top.position_level_rs})
        *level = maxLevel;
    card->Set(top);
    ASSERT_TRUE(card->IsBestPositionLevelMax());

    // Every other panel is open, so that it can be reached.
    const auto rows = SpherePanelTable::FindAllAtSphereId(card->CardMst()->SphereId);
    const auto panel = std::ranges::find_if(rows, [&](const Ptr<SpherePanelMst>& row) {
        return row->PanelType == PANEL_TYPE::POSITION_LEVEL_UP && !IdolSphereTask::FirstUnmet(*row, *card);
    });
    ASSERT_NE(panel, rows.end());
    for (const Ptr<SpherePanelMst>& row : rows)
        if (row != *panel) MngPanelData::AddReleasedPanel(card->UniqId(), row->PanelId);
    const Ref<SphereBoardUI> board = scene->GetComponentInChildren<SphereBoardUI>();
    board->UpdateDisp(*card);
    ASSERT_TRUE(board->CanReleasePanelById((*panel)->PanelId));

    OpenDetail((*panel)->PanelId);
    Named("releaseButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The position level is already at its top."));
    EXPECT_FALSE(Shows("Open this panel?"));
    Answer("OK");
    ASSERT_TRUE(StepUntil([] { return Shows("Panel opened."); }));
    EXPECT_FALSE(Shows("Panel opened: ")) << "the gain is not told";
    EXPECT_TRUE(MngPanelData::IsReleased(*card, (*panel)->PanelId));
}

// The arrows page through the sphere's rows in the table's order, and wrap around at both ends.
TEST_F(IdolSphereSceneTest, TheArrowsPageInTheTableOrderAndWrapAtBothEnds) {
    ASSERT_TRUE(scene);
    const PtrList<SpherePanelMst> rows = Rows();
    ASSERT_GT(rows.size(), 2u);
    List<u32> paged;
    OpenDetail(rows.front()->PanelId);
    Detail()->mReleasedArrowButtonUI = [&](Ptr<SpherePanelMst> row) { paged.push_back(row->PanelId); };
    for (const string_view arrow : {"leftArrowUI", "rightArrowUI", "rightArrowUI"}) Press(arrow);
    EXPECT_THAT(paged, testing::ElementsAre(rows.back()->PanelId, rows.front()->PanelId, rows[1]->PanelId));
}

// In the tutorial the dialog is held from the first frame of its slide-in, so that the taps of an eager
// player on an arrow cannot page away from the one panel that the tutorial lets her open.
TEST_F(IdolSphereSceneTest, InTheTutorialAnArrowTakesNoTapWhileTheDetailSlidesIn) {
    ASSERT_TRUE(scene);
    int pages = 0;
    Detail()->mReleasedArrowButtonUI = [&](Ptr<SpherePanelMst>) { ++pages; };
    Detail()->Open(true, MngDeckData::CenterCardData(), Rows().front()->PanelId);
    // Each frame of the slide-in, a tap wherever the right arrow is when a tap would reach it.
    for (int frame = 0; frame < 60; ++frame) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == "rightArrowUI" && target.point) {
                Tap(Canvas::ScreenToDesign(*target.point));
                break;
            }
        StepFrames(1);
    }
    EXPECT_EQ(pages, 0);
}

// Zooming out halves the board about the focus and zooming back in brings the view back where it was; the
// icon names the way the next tap goes.
TEST_F(IdolSphereSceneTest, ZoomingOutAndBackInRestoresTheView) {
    ASSERT_TRUE(scene);
    const Ref<Panel> clip = Named("sphereBoardUI")->FindDeep("panelUI", true)->GetComponent<Panel>();
    const Ref<Sprite> icon = Named("scaleIconUI")->GetComponent<Sprite>();
    const Vec2 before = clip->ClipOffset();
    EXPECT_EQ(icon->SpriteName(), "buttonicon_glass_l_minus");
    Press("scaleButtonUI");
    // With the focus kept 250 left of the middle: c × 0.5 − (−250 × 0.5).
    EXPECT_NEAR(clip->ClipOffset().x, before.x * 0.5f + 125, 1e-3f);
    EXPECT_EQ(icon->SpriteName(), "buttonicon_glass_l");
    Press("scaleButtonUI");
    EXPECT_NEAR(clip->ClipOffset().x, before.x, 1e-3f);
    EXPECT_NEAR(clip->ClipOffset().y, before.y, 1e-3f);
    EXPECT_EQ(icon->SpriteName(), "buttonicon_glass_l_minus");
}

// The release button of a panel that the card has opened is greyed and a tap on it raises nothing; that of
// one still to open takes the tap.
TEST_F(IdolSphereSceneTest, AnOpenedPanelsReleaseButtonRefusesATap) {
    ASSERT_TRUE(scene);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    const PtrList<SpherePanelMst> rows = Rows();
    const auto open = std::ranges::find_if(
        rows, [&](const Ptr<SpherePanelMst>& row) { return !MngPanelData::IsReleased(*card, row->PanelId); });
    ASSERT_NE(open, rows.end());
    for (const bool isReleased : {false, true}) {
        SCOPED_TRACE(isReleased);
        if (isReleased) MngPanelData::AddReleasedPanel(card->UniqId(), (*open)->PanelId);
        OpenDetail((*open)->PanelId);
        int releases = 0;
        Detail()->mReleasedReleaseButtonUI = [&](Ptr<SpherePanelMst>) { ++releases; };
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == "releaseButtonUI" && target.point)
                Tap(Canvas::ScreenToDesign(*target.point));
        EXPECT_EQ(releases, isReleased ? 0 : 1);
        Press("closeButtonUI");
        StepSeconds(1);
    }
}

} // namespace
} // namespace kelm::idol_sphere
