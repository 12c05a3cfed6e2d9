#include "app/frame_test.h"
#include "cards/idol_sphere/panel_detail_ui.h"
#include "cards/idol_sphere/release_conditions.h"
#include "cards/idol_sphere/sphere_board_ui.h"
#include "doors/idol_sphere_scene.h"
#include "master/cards/card.h"
#include "master/cards/skill.h"
#include "master/cards/sphere.h"
#include "master/player/const.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"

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
        return SpherePanelTable::FindAllAtSphereId(MngDeckData::CenterCardData()->CardMst()->SphereId());
    }

    Ref<SceneObject> scene;
};

// A panel id that the card's sphere lacks opens the detail with no row in it, as the last one left it;
// neither its release nor its skill button, which a skill panel left up, may then follow the missing row.
TEST_F(IdolSphereSceneTest, ThePressesOfADetailWithoutARowDoNothing) {
    ASSERT_TRUE(scene);
    const u32 sphereId = MngDeckData::CenterCardData()->CardMst()->SphereId();
    const auto rows = SpherePanelTable::FindAllAtSphereId(sphereId);
    const auto skill = std::ranges::find_if(rows, [](const Ptr<SpherePanelMst>& row) {
        return row->PanelType() == PANEL_TYPE::SKILL_LEVEL_UP || row->PanelType() == PANEL_TYPE::SKILL_GET;
    });
    ASSERT_NE(skill, rows.end());
    OpenDetail((*skill)->PanelId());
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
    OpenDetail(SpherePanelTable::FindAllAtSphereId(MngDeckData::CenterCardData()->CardMst()->SphereId())
                   .at(0)
                   ->PanelId());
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
             SpherePanelTable::FindAllAtSphereId(card->CardMst()->SphereId())) {
            const Ref<SpherePanelUI> cell = board->FindAtPanelId(row->PanelId());
            if (cell && !cell->IsReleased() && cell->CanRelease() == canReach &&
                std::ranges::all_of(IdolSphereTask::CalcConditionList(*row, *card),
                                    &ReleaseCondition::IsMeet))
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
        OpenDetail(each.panel->PanelId());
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
    const auto rows = SpherePanelTable::FindAllAtSphereId(card->CardMst()->SphereId());
    const auto panel = std::ranges::find_if(rows, [&](const Ptr<SpherePanelMst>& row) {
        return row->PanelType() == PANEL_TYPE::POSITION_LEVEL_UP &&
               std::ranges::all_of(IdolSphereTask::CalcConditionList(*row, *card), &ReleaseCondition::IsMeet);
    });
    ASSERT_NE(panel, rows.end());
    for (const Ptr<SpherePanelMst>& row : rows)
        if (row != *panel) MngPanelData::AddReleasedPanel(card->UniqId(), row->PanelId());
    const Ref<SphereBoardUI> board = scene->GetComponentInChildren<SphereBoardUI>();
    board->UpdateDisp(*card);
    ASSERT_TRUE(board->CanReleasePanelById((*panel)->PanelId()));

    OpenDetail((*panel)->PanelId());
    Named("releaseButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The position level is already at its top."));
    EXPECT_FALSE(Shows("Open this panel?"));
    Answer("OK");
    ASSERT_TRUE(StepUntil([] { return Shows("Panel opened."); }));
    EXPECT_FALSE(Shows("Panel opened: ")) << "the gain is not told";
    EXPECT_TRUE(MngPanelData::IsReleased(*card, (*panel)->PanelId()));
}

// Offline nobody answers for the panel's gain: the panel is recorded as open, and the card and the player's
// stars stay as they were.
TEST_F(IdolSphereSceneTest, AnOfflineReleaseRecordsThePanelAndLeavesTheCardAndTheStars) {
    ASSERT_TRUE(scene);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    const Ref<SphereBoardUI> board = scene->GetComponentInChildren<SphereBoardUI>();
    const auto rows = Rows();
    const auto panel = std::ranges::find_if(rows, [&](const Ptr<SpherePanelMst>& row) {
        return row->PanelType() == PANEL_TYPE::VOCAL && board->CanReleasePanelById(row->PanelId()) &&
               !MngPanelData::IsReleased(*card, row->PanelId()) &&
               std::ranges::all_of(IdolSphereTask::CalcConditionList(*row, *card), &ReleaseCondition::IsMeet);
    });
    ASSERT_NE(panel, rows.end());
    ASSERT_GT((*panel)->GetNeedStar(PARAM_TYPE::VOCAL) + (*panel)->GrowVocal(), 0u);
    const u32 vocal = card->Vocal();
    const StarData& stars = *MngPlayerData::StarData();
    const auto starsBefore = std::tuple(stars.VocalStar(), stars.DanceStar(), stars.StyleStar());

    OpenDetail((*panel)->PanelId());
    Press("releaseButtonUI");
    StepSeconds(0.5f);
    Answer("OK");
    ASSERT_TRUE(StepUntil([] { return Shows("Panel opened"); }));
    EXPECT_TRUE(MngPanelData::IsReleased(*card, (*panel)->PanelId()));
    EXPECT_EQ(card->Vocal(), vocal);
    EXPECT_EQ(std::tuple(stars.VocalStar(), stars.DanceStar(), stars.StyleStar()), starsBefore);
}

// Started by its type alone, the page shows the main unit's centre card, and its back loads the idol page as
// the only scene.
TEST_F(IdolSphereSceneTest, WithoutDataTheCentreCardShowsAndBackLeadsToTheIdolPage) {
    ASSERT_TRUE(scene);
    EXPECT_TRUE(Shows(MngDeckData::CenterCardData()->CardName()));
    PressBack();
    StepUntil([] { return Scenes::IsLoaded("IdolScene") && !Scenes::IsLoading(); });
    EXPECT_EQ(Scenes::LoadedNames(), List<string>({"IdolScene"}));
}

// The skill button opens the skill that the panel is about at the level it would reach: a skill of the card
// at its level plus one, one the card lacks at level 1, the centre skill at its level plus one.
TEST_F(IdolSphereSceneTest, TheSkillButtonShowsThePanelsSkillAtTheLevelItWouldReach) {
    ASSERT_TRUE(scene);
    Build(R"(<Layout><Use file="Layouts/System/details.xml"/><Canvas>
               <EffectDetail name="SkillDetailUI" kind="Skill"/>
             </Canvas></Layout>)");
    StepFrames();
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    CardDataP data = card->Data();
    data.card_skill_data = CardSkillDataP{SkillDataP{777, 0, 2}, {SkillDataP{779, 0, 3}}};
    card->Set(data);
    SkillTable::LoadFromCsv("777,,Shine\n778,,Glow\n779,,Spark\n");
    SpherePanelTable::LoadFromCsv(
        fmt::format("901,{0},SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,779,780\n"
                    "902,{0},SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,778,780\n"
                    "903,{0},CENTER_SKILL_LEVEL_UP\n",
                    card->CardMst()->SphereId()));
    const std::pair<u32, const char*> cases[] = {
        {901, "Spark Lv 4"}, {902, "Glow Lv 1"}, {903, "Shine Lv 3"}};
    for (const auto& [panelId, shown] : cases) {
        SCOPED_TRACE(panelId);
        Detail()->Open(false, card, panelId);
        StepSeconds(0.5f);
        Press("skillDetailButtonUI");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(shown));
        Press("closeButtonUI");
        StepSeconds(0.5f);
    }
}

// The arrows page through the sphere's rows in the table's order, and wrap around at both ends.
TEST_F(IdolSphereSceneTest, TheArrowsPageInTheTableOrderAndWrapAtBothEnds) {
    ASSERT_TRUE(scene);
    const PtrList<SpherePanelMst> rows = Rows();
    ASSERT_GT(rows.size(), 2u);
    List<u32> paged;
    OpenDetail(rows.front()->PanelId());
    Detail()->mReleasedArrowButtonUI = [&](Ptr<SpherePanelMst> row) { paged.push_back(row->PanelId()); };
    for (const string_view arrow : {"leftArrowUI", "rightArrowUI", "rightArrowUI"}) Press(arrow);
    EXPECT_THAT(paged,
                testing::ElementsAre(rows.back()->PanelId(), rows.front()->PanelId(), rows[1]->PanelId()));
}

// In the tutorial the dialog is held from the first frame of its slide-in. Were it held only once open, an
// eager tap on an arrow would page away from the panel the tutorial opened; the hold then leaves the release
// of that other panel the only thing to press, and a panel that the board cannot reach yet refuses it: the
// tutorial would be stuck in a dialog that nothing else closes.
TEST_F(IdolSphereSceneTest, InTheTutorialAnArrowTakesNoTapWhileTheDetailSlidesIn) {
    ASSERT_TRUE(scene);
    const u32 opened = Rows().front()->PanelId();
    int pages = 0;
    List<u32> released;
    Detail()->mReleasedArrowButtonUI = [&](Ptr<SpherePanelMst>) { ++pages; };
    Detail()->mReleasedReleaseButtonUI = [&](Ptr<SpherePanelMst> row) { released.push_back(row->PanelId()); };
    Detail()->Open(true, MngDeckData::CenterCardData(), opened);
    // Each frame of the slide-in, a tap wherever the right arrow is when a tap would reach it.
    const auto tapIfReachable = [](string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point) {
                Tap(Canvas::ScreenToDesign(*target.point));
                return;
            }
    };
    for (int frame = 0; frame < 60; ++frame) {
        tapIfReachable("rightArrowUI");
        StepFrames(1);
    }
    EXPECT_EQ(pages, 0);
    tapIfReachable("releaseButtonUI");
    StepFrames(2);
    EXPECT_THAT(released, testing::ElementsAre(opened));
}

// In the tutorial the release is the only way out: a tap on the fade, the back key and the close button all
// leave the dialog open.
TEST_F(IdolSphereSceneTest, InTheTutorialNothingButTheReleaseClosesTheDetail) {
    ASSERT_TRUE(scene);
    Detail()->Open(true, MngDeckData::CenterCardData(), Rows().front()->PanelId());
    StepSeconds(0.5f);
    Tap({-490, -270});
    MngAndroidBackKey::SetIsPressedVirtual(true);
    StepFrames(2);
    for (const Inspection::Tappable& target : Inspection::Tappables())
        if (target.object->Name() == "closeButtonUI" && target.point)
            Tap(Canvas::ScreenToDesign(*target.point));
    StepSeconds(0.5f);
    EXPECT_TRUE(Named("panelDetailUI")->IsActiveInHierarchy());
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
    const auto open = std::ranges::find_if(rows, [&](const Ptr<SpherePanelMst>& row) {
        return !MngPanelData::IsReleased(*card, row->PanelId());
    });
    ASSERT_NE(open, rows.end());
    for (const bool isReleased : {false, true}) {
        SCOPED_TRACE(isReleased);
        if (isReleased) MngPanelData::AddReleasedPanel(card->UniqId(), (*open)->PanelId());
        OpenDetail((*open)->PanelId());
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

// The detail's items and stars show owned against needed on a blue plate once enough are held and a pink one
// before; a panel whose needs are all materials shows the empty line in place of the condition rows.
TEST_F(IdolSphereSceneTest, TheDetailShowsItemsAndStarsOwnedAgainstNeeded) {
    ASSERT_TRUE(scene);
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    const u32 sphereId = card->CardMst()->SphereId();
    const u32 itemId = MngItemData::List().front()->ItemId();
    const u32 owned = MngItemData::GetAmount(itemId);
    MngPlayerData::StarData()->Set({2, 0, 4});
    const Ref<SceneObject> detail = Named("panelDetailUI");
    const auto plate = [](const Ref<SceneObject>& widget) {
        return std::pair(widget->FindDeep("baseUI", true)->GetComponent<Sprite>()->SpriteName(),
                         widget->FindDeep("countLabelUI", true)->GetComponent<Label>()->Text());
    };
    using Plate = std::pair<string, string>;
    const string blue = "base_text_s_blue", pink = "base_text_s_pink";
    const struct {
        const char* what;
        u32 need, level;
        Plate item;
        bool showsConditions;
    } cases[] = {
        {"one short of the item", owned + 1, 0, {pink, fmt::format("{}/{}", owned, owned + 1)}, false},
        {"just enough of the item", owned, 0, {blue, fmt::format("{}/{}", owned, owned)}, false},
        {"a level to reach besides", owned, 99, {blue, fmt::format("{}/{}", owned, owned)}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Stars needed: vocal none, dance one of none held, style all four held.
        SpherePanelTable::LoadFromCsv(fmt::format("9001,{},VOCAL,500,{},0,[{}],[{}],0,0,0,1,4,[]\n", sphereId,
                                                  each.level, itemId, each.need));
        Detail()->Open(false, card, 9001);
        StepSeconds(0.5f);
        // The layout's two rows, past the container's hidden original; the second keeps its empty plate.
        const List<Ref<NeedItemUI>> items = detail->GetComponentsInChildren<NeedItemUI>();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(plate(items.front()->GetSceneObject()), each.item);
        EXPECT_EQ(plate(Named("vocalStarUI")), Plate(blue, "0"));
        EXPECT_EQ(plate(Named("danceStarUI")), Plate(pink, "1"));
        EXPECT_EQ(plate(Named("styleStarUI")), Plate(blue, "4"));
        EXPECT_EQ(Named("conditionEmptyUI")->IsActiveSelf(), !each.showsConditions);
        EXPECT_EQ(detail->GetComponentsInChildren<ReleaseConditionUI>().size(),
                  each.showsConditions ? 4u : 0u)
            << "every row of the four shows while one condition is left";
        Press("closeButtonUI");
        StepSeconds(1);
    }
}

/// The scene's board, laid out again for a sphere of the test's own: `tree` as idol_sphere rows and a
/// sphere_panel row for each of its panels, with the conditions that `panels` gives and none otherwise. The
/// layout puts a grid step at 80 by 70 and a focused panel at x -250.
class SphereBoardTest : public IdolSphereSceneTest {
protected:
    static constexpr u32 SPHERE = 900;

    void Build(const string& tree, const string& panels = "", bool isTutorial = false) {
        IdolSphereTable::LoadFromCsv(tree);
        string rows = panels;
        for (const Ptr<IdolSphereMst>& row : IdolSphereTable::List())
            if (("\n" + panels).find(fmt::format("\n{},", row->PanelId())) == string::npos)
                rows += fmt::format("{},{},VOCAL\n", row->PanelId(), SPHERE);
        SpherePanelTable::LoadFromCsv(rows);
        board = scene->GetComponentInChildren<SphereBoardUI>();
        board->Init(isTutorial, SPHERE, card);
        StepFrames(2);
    }

    void Release(std::initializer_list<u32> panelIds) {
        for (const u32 id : panelIds) MngPanelData::AddReleasedPanel(card->UniqId(), id);
        board->UpdateDisp(*card);
    }

    Ref<SpherePanelUI> Cell(u32 panelId) const {
        const Ref<SpherePanelUI> cell = board->FindAtPanelId(panelId);
        if (!cell) ADD_FAILURE() << "no cell " << panelId;
        return cell;
    }
    Vec2 Position(u32 panelId) const { return Vec2(Cell(panelId)->GetSceneObject()->LocalPosition()); }
    float PulseScale(u32 panelId) const { return Cell(panelId)->PanelBody()->LocalScale().x; }

    const Ptr<CardData> card = MngDeckData::CenterCardData();
    Ref<SphereBoardUI> board;
};

// Up to five rows of panels the board scrolls only sideways and has no arrows above or below; more rows, and
// it scrolls both ways with them. An id without a row keeps its place among the children.
TEST_F(SphereBoardTest, APanelCountOfFiveRowsScrollsOnlySideways) {
    ASSERT_TRUE(scene);
    const struct {
        const char* what;
        const char* tree;
        ScrollView::Movement movement;
        bool showsVerticalArrows;
    } cases[] = {
        {"rows -2 to 2",
         "900,9001,[9002/9003/9004],0\n900,9002,[],9001\n900,9003,[],9001\n"
         "900,9004,[9005],9001\n900,9005,[],9004\n",
         ScrollView::Movement::Horizontal, false},
        {"rows -2 to 4",
         "900,9001,[9002/9003/9004],0\n900,9002,[],9001\n900,9003,[9099/9005],9001\n"
         "900,9004,[],9001\n900,9005,[],9003\n",
         ScrollView::Movement::Unrestricted, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Build(each.tree);
        List<int> offsets;
        for (u32 id = 9001; id <= 9005; ++id) offsets.push_back(Cell(id)->PanelOffsetY());
        const auto rows = std::ranges::minmax(offsets);
        EXPECT_EQ(rows.min, -2);
        EXPECT_EQ(rows.max, each.showsVerticalArrows ? 4 : 2);
        EXPECT_EQ(Named("panelUI")->GetComponent<ScrollView>()->GetMovement(), each.movement);
        for (const string_view arrow : {"topScrollArrowUI", "bottomScrollArrowUI"})
            EXPECT_EQ(Named(arrow)->IsActiveInHierarchy(), each.showsVerticalArrows) << arrow;
    }
}

// A board wider than the view shows the arrow toward each side that is still out of sight: at either end only
// the arrow toward the other.
TEST_F(SphereBoardTest, TheSideArrowsShowWhereTheBoardGoesOn) {
    ASSERT_TRUE(scene);
    string rows = "900,9001,[9002],0\n";
    for (u32 id = 9002; id < 9012; ++id) rows += fmt::format("900,{},[{}],{}\n", id, id + 1, id - 1);
    Build(rows + "900,9012,[],9011\n");
    const auto arrows = [&] {
        board->UpdateArrows();
        return std::pair(Named("leftScrollArrowUI")->IsActiveInHierarchy(),
                         Named("rightScrollArrowUI")->IsActiveInHierarchy());
    };
    board->Drag(Vec2(-10000, 0));
    const auto atOneEnd = arrows();
    board->Drag(Vec2(20000, 0));
    const auto atOtherEnd = arrows();
    EXPECT_NE(atOneEnd.first, atOneEnd.second);
    EXPECT_NE(atOtherEnd.first, atOtherEnd.second);
    EXPECT_NE(atOneEnd, atOtherEnd);
}

// A sphere whose rows have no root lays out no panel and scrolls only sideways.
TEST_F(SphereBoardTest, ASphereWithoutARootMakesAnEmptyBoard) {
    ASSERT_TRUE(scene);
    Build("900,9002,[9003],9001\n900,9003,[],9002\n");
    EXPECT_FALSE(board->FindAtPanelId(9002));
    EXPECT_EQ(Named("panelUI")->GetComponent<ScrollView>()->GetMovement(), ScrollView::Movement::Horizontal);
}

// The root can be opened first, and each panel once its parent on the board is open; one whose parent is
// not on the board never can, even with that panel opened.
TEST_F(SphereBoardTest, APanelCanBeOpenedOnceItsParentOnTheBoardIs) {
    ASSERT_TRUE(scene);
    Build("900,9001,[9002/9003/9004],0\n900,9002,[],9001\n900,9003,[],9001\n900,9004,[],9077\n");
    EXPECT_EQ(Position(9001), Vec2(160 - 250, 0)) << "the start at x 0, shifted by the focus offset";
    EXPECT_EQ(Position(9002), Vec2(320 - 250, 0));
    using State = std::tuple<bool, bool, bool, string, string>; // can open, open, greyed, base, route
    const auto state = [&](u32 id) {
        const Ref<SpherePanelUI> cell = Cell(id);
        return State(
            cell->CanRelease(), cell->IsReleased(), cell->GetComponent<UIGrayOut>()->IsGrayOut(),
            cell->GetSceneObject()->FindDeep("panelButtonUI", true)->GetComponent<Sprite>()->SpriteName(),
            cell->Route()->GetComponentInChildren<Sprite>(true)->SpriteName());
    };
    const State closed{false, false, true, "sphereicon_base", "sphereroad_off"};
    const State reachable{true, false, false, "sphereicon_base_red", "sphereroad_on"};
    const State open{false, true, false, "sphereicon_base", "sphereroad_on"};
    const struct {
        const char* what;
        std::initializer_list<u32> released;
        State expected[4];
    } cases[] = {
        {"nothing open", {}, {reachable, closed, closed, closed}},
        {"the root and the missing parent open", {9001, 9077}, {open, reachable, reachable, closed}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Release(each.released);
        for (u32 i = 0; i < 4; ++i) EXPECT_EQ(state(9001 + i), each.expected[i]) << 9001 + i;
        EXPECT_EQ(board->CanReleasePanelById(9004), false);
    }
}

// Of two open panels in the furthest column the one made first comes to the focus: the whole right branch
// comes before the up branch, and the down one of the right branch before both.
TEST_F(SphereBoardTest, TheFocusIsTheFirstMadeOfTheFurthestOpenPanels) {
    ASSERT_TRUE(scene);
    MngPanelData::AddReleasedPanel(card->UniqId(), 9006);
    MngPanelData::AddReleasedPanel(card->UniqId(), 9007);
    Build("900,9001,[9002/9003],0\n900,9002,[9098/9099/9006],9001\n900,9003,[9007/9009],9001\n"
          "900,9006,[],9002\n900,9007,[],9003\n900,9009,[],9003\n");
    EXPECT_EQ(Cell(9006)->PanelOffsetX(), Cell(9007)->PanelOffsetX());
    EXPECT_EQ(Position(9006), Vec2(-250, 0));
    EXPECT_EQ(Position(9007), Vec2(-250, 280));

    // A tap glides the view until that panel is where the focus puts one, and tells the scene.
    u32 tapped = 0;
    board->mReleasedPanelUI = [&](u32 id) { tapped = id; };
    Cell(9007)->mReleased();
    EXPECT_EQ(tapped, 9007u);
    StepSeconds(2);
    const Vec3 view = Named("panelUI")->LocalPosition();
    EXPECT_NEAR(view.x, 250 - 250, 0.5f);
    EXPECT_NEAR(view.y, -280, 0.5f);
}

// A reachable panel pulses only once all it needs is there, as seen at the next refresh, and an opened one
// stops pulsing at its own size.
TEST_F(SphereBoardTest, AReachablePanelPulsesOnceItsConditionsAreMet) {
    ASSERT_TRUE(scene);
    Build("900,9001,[9002/9003],0\n900,9002,[],9001\n900,9003,[],9001\n",
          "9002,900,VOCAL,0,0,0,[],[],0,0,0,0,0,[9003]\n");
    const auto pulses = [&](u32 id) { return StepUntil([&] { return PulseScale(id) != 1; }, 1); };
    EXPECT_TRUE(pulses(9001));
    Release({9001});
    EXPECT_FALSE(pulses(9001)) << "opened";
    EXPECT_EQ(PulseScale(9001), 1);
    EXPECT_TRUE(pulses(9003));
    EXPECT_FALSE(pulses(9002)) << "9003 is not open yet";
    Release({9003});
    EXPECT_TRUE(pulses(9002));
}

// A panel whose sphere has no sphere_panel row shows the warning cell with both ids; one that needs a
// producer level wears it in a balloon until it is opened, and one that needs none has no balloon.
TEST_F(SphereBoardTest, APanelWithoutItsRowWarnsAndANeededLevelShowsUntilOpened) {
    ASSERT_TRUE(scene);
    Build("900,9001,[9002/9003],0\n900,9002,[],9001\n900,9003,[],9001\n",
          "9002,900,VOCAL,0,12\n9003,901,VOCAL\n");
    const auto part = [&](u32 id, string_view name) {
        return Cell(id)->GetSceneObject()->FindDeep(name, true);
    };
    // The cell without a row keeps no id, so it is found by its warning.
    List<string> warnings;
    for (const Ref<SpherePanelUI>& cell : board->GetComponentsInChildren<SpherePanelUI>(true))
        if (cell->GetSceneObject()->FindDeep("invalidBaseUI", true)->IsActiveSelf()) {
            EXPECT_FALSE(cell->GetSceneObject()->FindDeep("validBaseUI", true)->IsActiveSelf());
            warnings.push_back(
                cell->GetSceneObject()->FindDeep("warningLabelUI", true)->GetComponent<Label>()->Text());
        }
    EXPECT_THAT(warnings, testing::ElementsAre("panelId: 9003\nsphereId: 900\nhas no\nsphere_panel\nrow"));

    EXPECT_FALSE(part(9002, "invalidBaseUI")->IsActiveSelf());
    EXPECT_TRUE(part(9002, "releaseLevelBaseUI")->IsActiveSelf());
    EXPECT_NE(part(9002, "releaseLevelLabelUI")->GetComponent<Label>()->Text().find("12"), string::npos);
    EXPECT_FALSE(part(9001, "releaseLevelBaseUI")->IsActiveSelf()) << "no level needed";
    Release({9001, 9002});
    EXPECT_FALSE(part(9002, "releaseLevelBaseUI")->IsActiveSelf()) << "opened";
}

// In the tutorial only the root takes taps, and no panel drags the board.
TEST_F(SphereBoardTest, InTheTutorialOnlyTheRootTakesTaps) {
    ASSERT_TRUE(scene);
    Build("900,9001,[9002],0\n900,9002,[],9001\n", "", true);
    for (const auto& [id, takesTaps] : {std::pair(9001u, true), std::pair(9002u, false)}) {
        const auto collider =
            Cell(id)->GetSceneObject()->FindDeep("panelButtonUI", true)->GetComponent<Collider>();
        EXPECT_EQ(collider->IsEnabled(), takesTaps) << id;
        EXPECT_FALSE(collider->DragsView()) << id;
    }
}

// Zooming out and back in brings the view back where it was, and the button shows which way it goes next.
TEST_F(SphereBoardTest, ZoomingOutAndBackInRestoresTheView) {
    ASSERT_TRUE(scene);
    Build("900,9001,[9002/9003/9004],0\n900,9002,[9005],9001\n900,9003,[],9001\n900,9004,[],9001\n"
          "900,9005,[],9002\n");
    const Ref<Panel> clip = Named("panelUI")->GetComponent<Panel>();
    clip->SetClipOffset({130, 0});
    const auto icon = [&] { return Named("scaleIconUI")->GetComponent<Sprite>()->SpriteName(); };
    EXPECT_EQ(icon(), "buttonicon_glass_l_minus");
    board->ChengeScale();
    EXPECT_EQ(Named("panelScaler")->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_NEAR(clip->ClipOffset().x, 130 * 0.5f + 250 * 0.5f, 1e-3)
        << "c.x * z - d, with d = -250 * (1 - z)";
    EXPECT_EQ(icon(), "buttonicon_glass_l");
    board->ChengeScale();
    EXPECT_NEAR(clip->ClipOffset().x, 130, 1e-3);
    EXPECT_EQ(Vec2(Named("panelUI")->LocalPosition()), -clip->ClipOffset());
    EXPECT_EQ(icon(), "buttonicon_glass_l_minus");
}

} // namespace
} // namespace kelm::idol_sphere
