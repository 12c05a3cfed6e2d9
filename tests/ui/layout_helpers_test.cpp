/*
 * Checks the small components that size, place or hide a widget according to its sprite, its panel
 * or the screen. Most do their work as the layout is shown, so a test mainly shows a fragment and
 * reads the result; some then change the widget or the window to see whether the helper acts
 * again. The screen's size is shared by all tests: after setting it, ScreenSize has to measure
 * again before the helpers see the change, and a test that alters it puts 1024 x 576 back at its
 * end.
 */
#include "support/widget_test.h"

#include "core/scene/scene_object_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"
#include "ui/layout/screen_size.h"
#include <fmt/format.h>

namespace kelm {
namespace {

using LayoutHelpersTest = WidgetTest;

// The touch area comes from the sprite's row, once, as the button starts; a row without a width takes the
// sprite's, and a label button with a type lifts its label to y 1.
TEST_F(LayoutHelpersTest, ACommonButtonTakesTheTouchAreaOfItsSprite) {
    // The label moves to y 1 only if both conditions hold: the type is SIMPLE_LABEL_BUTTON and the
    // sprite is a label button's. The third row fails the first condition, the fourth the second.
    // The sprite of the last row is not in the table, so its collider simply has the widget's
    // size.
    const struct {
        const char* sprite;
        const char* type;
        Vec2 size, collider;
        float labelY;
    } cases[] = {
        {"button_back", "NONE", {120, 90}, {80, 84}, 5},
        {"button_default_s_04", "SIMPLE_LABEL_BUTTON", {210, 70}, {210, 56}, 1},
        {"button_default_s_04", "NONE", {210, 70}, {210, 56}, 5},
        {"button_partystates", "SIMPLE_LABEL_BUTTON", {90, 90}, {60, 60}, 5},
        {"button_pink", "SIMPLE_LABEL_BUTTON", {210, 70}, {210, 70}, 5},
    };
    for (const auto& c : cases) {
        // Show returns the root that holds the fragment, so the widget itself is the root's first
        // child; the other tests reach theirs in the same way.
        const Ref<SceneObject> button =
            Show(fmt::format(R"(<Sprite sprite="{}" size="{} {}" with="Collider UIColliderAutoAdjust"
                                         UIColliderAutoAdjust.type="{}"><Label text="OK" y="5"/></Sprite>)",
                             c.sprite, c.size.x, c.size.y, c.type))
                ->ChildObjects()
                .at(0);
        const Ref<Sprite> sprite = button->GetComponent<Sprite>();
        EXPECT_EQ(button->GetComponent<Collider>()->Size(), c.collider) << c.sprite << " " << c.type;
        // Only the collider is adjusted; the picture keeps the size it was laid out with.
        EXPECT_EQ(sprite->Size(), c.size) << c.sprite;
        EXPECT_EQ(button->GetComponentInChildren<Label>()->GetLocalPositionY(), c.labelY)
            << c.sprite << c.type;
        // Tells a width taken once from one that is followed. The touch area of
        // button_default_s_04 stays 210 wide although that width came from the sprite, while
        // button_pink, which has no row, goes on to 300.
        sprite->SetWidth(300);
        EXPECT_EQ(button->GetComponent<Collider>()->Size().x,
                  c.sprite == string("button_pink") ? 300 : c.collider.x)
            << "a later width is not followed by " << c.sprite;
    }
}

// Every row of the table, on a sprite of 300 x 90 with a label type: a row without a width takes the
// sprite's 300, and only the label buttons lift their label to y 1.
TEST_F(LayoutHelpersTest, EachCommonButtonSpriteHasItsOwnTouchArea) {
    // A width of 300 here means that the row has none of its own. That is not the same as being a
    // label button: gauge_slider_01 takes the sprite's width but leaves its label at y 5.
    const struct {
        const char* sprite;
        Vec2 collider;
        bool isLabelButton;
    } rows[] = {
        {"button_back", {80, 84}, false},
        {"button_close", {60, 61}, false},
        {"button_plus", {44, 44}, false},
        {"button_edit", {44, 44}, false},
        {"button_delete", {44, 44}, false},
        {"button_default_s_03", {300, 56}, true},
        {"button_default_s_04", {300, 56}, true},
        {"button_default_s_05", {300, 56}, true},
        {"button_default_s_06", {300, 56}, true},
        {"button_default_s_off", {300, 56}, true},
        {"button_lock_on", {64, 64}, false},
        {"button_lock_off", {64, 64}, false},
        {"button_radiobutton_off", {48, 48}, false},
        {"gauge_slider_01", {300, 56}, false},
        {"button_mute_on", {68, 56}, false},
        {"button_mute_off", {68, 56}, false},
        {"button_slider", {72, 56}, false},
        {"button_arrow_left_s", {48, 64}, false},
        {"button_arrow_right_s", {48, 64}, false},
        {"button_minus_m", {56, 56}, false},
        {"button_plus_m", {56, 56}, false},
        {"button_voice", {56, 56}, false},
        {"button_partystates", {60, 60}, false},
    };
    for (const auto& row : rows) {
        // Each sprite is given the label type and the same size, so that any difference in the
        // outcome comes from its row alone.
        const Ref<SceneObject> button =
            Show(fmt::format(R"(<Sprite sprite="{}" size="300 90" with="Collider UIColliderAutoAdjust"
                                         UIColliderAutoAdjust.type="SIMPLE_LABEL_BUTTON">
                                  <Label text="OK" y="5"/></Sprite>)",
                             row.sprite))
                ->ChildObjects()
                .at(0);
        EXPECT_EQ(button->GetComponent<Collider>()->Size(), row.collider) << row.sprite;
        EXPECT_EQ(button->GetComponent<Sprite>()->Size(), Vec2(300, 90)) << row.sprite;
        EXPECT_EQ(button->GetComponentInChildren<Label>()->GetLocalPositionY(), row.isLabelButton ? 1 : 5)
            << row.sprite;
    }
}

// The kit's buttons and slider carry the table, so a common sprite gets its row's touch area whatever size it
// is drawn at; a sprite without a collider is left alone.
TEST_F(LayoutHelpersTest, TheKitsButtonsTakeTheTouchAreaOfTheirSprite) {
    // None of these layouts names the adjusting component; the kit's pieces bring it along. The
    // touch area may be larger than the picture, 68 x 56 for a button drawn at 40 x 40, or
    // smaller, 80 x 84 for one drawn at 120 x 90. A sprite without a row keeps its drawn size, as
    // the last case does.
    const struct {
        const char* layout;
        Vec2 collider;
    } cases[] = {
        {R"(<RoundButton sprite="button_mute_off" size="40 40"/>)", {68, 56}},
        {R"(<RoundButton sprite="button_minus_m" size="38 38"/>)", {56, 56}},
        {R"(<RoundButton sprite="button_back" size="120 90"/>)", {80, 84}},
        {R"(<ArrowButton side="left"/>)", {48, 64}},
        {R"(<SliderBar width="250"/>)", {250, 56}},
        {R"(<RoundButton sprite="button_pink" size="200 60"/>)", {200, 60}},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> button = Show(c.layout)->ChildObjects().at(0);
        EXPECT_EQ(button->GetComponent<Collider>()->Size(), c.collider) << c.layout;
    }
    // The component is added without a collider, and must neither fail nor create one.
    const Ref<SceneObject> bare =
        Show(R"(<Sprite sprite="button_back" size="120 90" with="UIColliderAutoAdjust"/>)")
            ->ChildObjects()
            .at(0);
    EXPECT_FALSE(bare->GetComponent<Collider>());
    EXPECT_EQ(bare->GetComponent<Sprite>()->Size(), Vec2(120, 90));
}

TEST_F(LayoutHelpersTest, AStretchedWidgetGrowsOnceByTheScreensShareAndACloneKeepsItsSize) {
    Screen::SetSize(1024, 768);
    // The height of 768 is 4/3 of the widget's 576, and both sides grow by that share: 1024 x 4/3
    // is 1365.33, kept as 1365, and 576 x 4/3 is 768.
    ScreenSize::MeasureAgain();
    const Ref<SceneObject> stretched =
        Show(R"(<Widget size="1024 576" with="UIStretchCustom"/>)")->ChildObjects().at(0);
    EXPECT_EQ(stretched->GetComponent<Widget>()->Size(), Vec2(1365, 768));
    // The clone starts from the enlarged size and has to know that it was already stretched.
    // Growing again by 4/3 would make it 1820 x 1024. The step gives its own start the time to
    // run.
    const Ref<SceneObject> clone = Instantiate(stretched, stretched->GetParent());
    StepFrames();
    EXPECT_EQ(clone->GetComponent<Widget>()->Size(), Vec2(1365, 768)) << "stretched a second time";
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
    // Switching the widget off and on after the screen has changed must not measure it anew: the
    // stretch belongs to the first start only.
    stretched->SetActive(false);
    stretched->SetActive(true);
    EXPECT_EQ(stretched->GetComponent<Widget>()->Size(), Vec2(1365, 768));
}

TEST_F(LayoutHelpersTest, AnOutlineCoversThePanelsClipAndTakesItsPlaceInTheDrawingOrder) {
    // The outline starts far from the list and much smaller, so its place and size can only match
    // by being copied. The outer panel likewise starts at depth 1, away from the list's 7.
    const Ref<SceneObject> root = Show(R"(
        <Panel name="outer" depth="1">
          <Panel name="list" size="300 200" pos="5 6" pivot="BottomLeft" depth="7" sortingOrder="40"
                 startingRenderQueue="3100"/>
          <Widget name="outline" size="10 10" pos="-90 -90" with="Collider UIOutline" UIOutline.uIPanel="list"/>
        </Panel>)");
    const Ref<Transform> outline = root->Find("outer/outline");
    EXPECT_EQ(outline->LocalPosition(), Vec3(5, 6, 0));
    EXPECT_EQ(outline->GetComponent<Widget>()->Size(), Vec2(300, 200));
    // The list's clip runs from its position up and right, as its pivot is the bottom left.
    EXPECT_EQ(outline->GetComponent<Collider>()->LocalRect().Center(), Vec2(150, 100));
    EXPECT_EQ(outline->GetComponent<Collider>()->Size(), Vec2(300, 200));
    // The drawing order goes to the panel above the outline, not to the outline itself, as it is
    // that panel which draws it. Depth, sorting order and render queue are all taken from the
    // list.
    const Ref<Panel> outer = root->Find("outer")->GetComponent<Panel>();
    EXPECT_EQ(outer->Depth(), 7);
    EXPECT_EQ(outer->SortingOrder(), 40);
    EXPECT_EQ(outer->StartingRenderQueue(), 3100);

    const Ref<SceneObject> bare =
        Show(R"(<Widget size="10 10" pos="-90 -90" with="Collider UIOutline"/>)")->ChildObjects().at(0);
    EXPECT_EQ(bare->LocalPosition(), Vec3(-90, -90, 0)) << "without a panel nothing is done";
    EXPECT_EQ(bare->GetComponent<Widget>()->Size(), Vec2(10, 10));
}

// An outline told to keep its width takes only the panel's height and place on y; a parent without a panel
// changes nothing of the outline's own.
TEST_F(LayoutHelpersTest, AnOutlineFollowsThePanelOnlyOnTheAxesItIsGiven) {
    // The parent is a plain object, so there is no panel to hand the drawing order to, and the
    // outline must still be placed. With applyWidth off, x stays at -90 and the width at 10, while
    // y becomes 6 and the height 200.
    const Ref<SceneObject> root = Show(R"(
        <Object name="outer">
          <Panel name="list" size="300 200" pos="5 6" pivot="BottomLeft"/>
          <Widget name="outline" size="10 10" pos="-90 -90" with="Collider UIOutline" UIOutline.uIPanel="list"
                  UIOutline.applyWidth="false"/>
        </Object>)");
    const Ref<Transform> outline = root->Find("outer/outline");
    EXPECT_EQ(outline->LocalPosition(), Vec3(-90, 6, 0));
    EXPECT_EQ(outline->GetComponent<Widget>()->Size(), Vec2(10, 200));
    const Ref<Collider> collider = outline->GetComponent<Collider>();
    // The collider follows the widget's final size, so it too keeps the width of 10.
    EXPECT_EQ(collider->Size(), Vec2(10, 200));
    EXPECT_EQ(collider->LocalRect().Center().y, 100);
}

TEST_F(LayoutHelpersTest, ASimpleListsDotlineIsStampedUnderTheHeader) {
    const Ref<SceneObject> root = Show(R"(
        <Object pos="10 -20">
          <Sprite name="line" sprite="dotline_gray" size="40 8" with="UIDotline" UIDotline.type="SIMPLE_LIST"/>
          <Sprite name="plain" sprite="dotline_gray" size="40 8" pos="3 4" with="UIDotline"/>
        </Object>)");
    // An object without a name is found under the name of its element, here "Object".
    const Ref<Sprite> line = root->Find("Object/line")->GetComponent<Sprite>();
    // The laid out 40 x 8 is replaced entirely. With its pivot on the left, the line runs from x
    // -452 to 451.
    EXPECT_EQ(line->Size(), Vec2(903, 2));
    EXPECT_EQ(line->GetType(), Sprite::Type::Tiled);
    EXPECT_EQ(line->GetPivot(), Pivot::Left);
    EXPECT_EQ(Vec2(line->GetGlobalPosition()), Vec2(-452, 183));
    // The place is fixed on the screen, so the parent's offset of (10, -20) is taken off again:
    // -452 - 10 is -462 and 183 + 20 is 203.
    EXPECT_EQ(line->LocalPosition(), Vec3(-462, 203, 0));
    const Ref<Sprite> plain = root->Find("Object/plain")->GetComponent<Sprite>();
    EXPECT_EQ(plain->Size(), Vec2(40, 8)) << "a line of no type stays as laid out";
    EXPECT_EQ(plain->LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(LayoutHelpersTest, TheRestPositionIsTheFirstOneReadAndLaterMovesDoNotChangeIt) {
    const Ref<SceneObject> root = Show(R"(
        <Object name="shown" pos="12 34" with="UIDefaultPosition"/>
        <Object name="hidden" pos="1 2" active="false" with="UIDefaultPosition"/>)");
    const Ref<Transform> shown = root->Find("shown");
    // This object was active when shown, so its rest position was noted then and the move comes
    // too late to change it.
    shown->SetLocalPosition(Vec3(100, 100, 0));
    EXPECT_EQ(shown->GetComponent<UIDefaultPosition>()->Pos(), Vec2(12, 34));
    const Ref<Transform> hidden = root->Find("hidden");
    hidden->SetLocalPosition(Vec3(7, 8, 9));
    // An inactive object has noted nothing yet, so this read is what fixes the rest position, at
    // (7, 8, 9) where it now stands and not at the laid out (1, 2).
    EXPECT_EQ(hidden->GetComponent<UIDefaultPosition>()->PosZ(), 9) << "read before it was ever created";
    hidden->SetLocalPosition(Vec3(0));
    // Activating starts the component for the first time, at a moment when the object stands at 0.
    // It must not overwrite the position already read.
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<UIDefaultPosition>()->Pos(), Vec2(7, 8));
}

// A menu anchored to a corner rests in that corner after the window is resized: a rest position kept as it
// was first read would send it back to where the corner used to be.
TEST_F(LayoutHelpersTest, AnAnchoredWidgetsRestFollowsItsCornerWhenTheWindowIsResized) {
    const Ref<SceneObject> root = Show(
        R"(<Widget name="menu" size="80 60" anchor="TopRight" pos="-40 -30" with="UIDefaultPosition"/>)");
    const Ref<Transform> menu = root->Find("menu");
    const Ref<UIDefaultPosition> rest = menu->GetComponent<UIDefaultPosition>();
    EXPECT_EQ(rest->Pos(), Vec2(menu->LocalPosition()));
    const Vec2 before = rest->Pos();
    Screen::SetSize(1280, 576);
    ScreenSize::MeasureAgain();
    StepFrames();
    // Makes the next check mean something: had the anchor not moved the menu, a rest position that
    // was never updated would pass as well.
    EXPECT_NE(Vec2(menu->LocalPosition()), before) << "the corner moved with the window";
    EXPECT_EQ(rest->Pos(), Vec2(menu->LocalPosition()));
    // The size is shared, so the usual one is put back for the tests that follow.
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

// A snap fixes the widget at its picture's size then: a new picture keeps it, and a snapped widget resized by
// a pixel is no longer snapped.
TEST_F(LayoutHelpersTest, ASnapTakesThePicturesSizeOnce) {
    const Ref<SceneObject> root = Show(R"(
        <Sprite name="snapped" sprite="button_back" size="10 10"/>
        <Sprite name="back" sprite="button_back"/>
        <Sprite name="plus" sprite="button_plus"/>)");
    // The other two sprites have no size in the layout and therefore show what size each picture
    // has by itself; the test compares against them instead of fixed numbers.
    const Ref<Sprite> sprite = root->Find("snapped")->GetComponent<Sprite>();
    const Vec2 back = root->Find("back")->GetComponent<Sprite>()->Size();
    const Vec2 plus = root->Find("plus")->GetComponent<Sprite>()->Size();
    // If both pictures were of one size, a change of sprite could not be told from a new snap.
    ASSERT_NE(back, plus);
    EXPECT_TRUE(sprite->IsNotSnapped());
    sprite->Snap();
    EXPECT_EQ(sprite->Size(), back);
    EXPECT_TRUE(sprite->IsSnapped());
    // Being snapped is no stored flag but a comparison of the widget's size with its present
    // picture. Changing the picture alone therefore ends it, until Snap is called again.
    sprite->SetSpriteName("button_plus");
    EXPECT_EQ(sprite->Size(), back) << "a new picture keeps the snapped size";
    EXPECT_TRUE(sprite->IsNotSnapped());
    sprite->Snap();
    EXPECT_EQ(sprite->Size(), plus);
    sprite->SetWidth(sprite->Size().x + 1);
    EXPECT_FALSE(sprite->IsSnapped());
}

TEST_F(LayoutHelpersTest, ABlankSpriteNameIsSetAndDisablesTheWidget) {
    const Ref<Sprite> sprite =
        Show(R"(<Sprite sprite="button_back"/>)")->ChildObjects().at(0)->GetComponent<Sprite>();
    // A name of spaces counts as blank but is stored just as it is given, not trimmed or refused.
    // The next real name enables the widget again, so callers need not do that themselves.
    sprite->SetSpriteNameOrEnabled("   ");
    EXPECT_EQ(sprite->SpriteName(), "   ");
    EXPECT_FALSE(sprite->IsEnabled());
    sprite->SetSpriteNameOrEnabled("button_close");
    EXPECT_TRUE(sprite->IsEnabled());
}

TEST_F(LayoutHelpersTest, ASpriteReportsTheAtlasItNamesAndNoneOtherwise) {
    const Ref<Sprite> plain =
        Show(R"(<Sprite sprite="button_back"/>)")->ChildObjects().at(0)->GetComponent<Sprite>();
    // A sprite whose layout names no atlas and a null sprite both give an empty name, so callers
    // need no check of their own.
    EXPECT_EQ(GetAtlasNameIfNotNull(plain), "");
    EXPECT_EQ(GetAtlasNameIfNotNull(nullptr), "");
    const Ref<Sprite> live = Show(R"(<Sprite atlas="Atlas/Live.xml" sprite="button_auto"/>)")
                                 ->ChildObjects()
                                 .at(0)
                                 ->GetComponent<Sprite>();
    // The atlas is dereferenced on the next line, so the test has to stop here if there is none.
    ASSERT_TRUE(live->GetAtlas());
    EXPECT_EQ(GetAtlasNameIfNotNull(live), live->GetAtlas()->Name());
    // Rules out that the comparison above held merely because both names were empty.
    EXPECT_FALSE(GetAtlasNameIfNotNull(live).empty());
}

TEST_F(LayoutHelpersTest, ADevelopmentOnlyElementIsHiddenOnceCreated) {
    const Ref<SceneObject> root = Show(R"(<Sprite name="debug" sprite="button_back" with="UIDevelopment"/>)");
    // Asks for the object's own flag, so it is the component that hid it and not an inactive
    // parent.
    EXPECT_FALSE(root->ChildObjects().at(0)->IsActiveSelf());
}

} // namespace
} // namespace kelm
