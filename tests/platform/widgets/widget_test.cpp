/*
 * Lays out small scenes from markup and checks where widgets stand in windows of different shapes,
 * which collider a point hits, and how buttons, sliders, grids, sprites and tweens answer input
 * and time. The widget tests show a layout, resize the window, post input or step frames, and read
 * the widgets back by name. Positions are in design units from the screen's centre, with y
 * upwards. The visible extent is at least 1024 by 576 and grows along one side to match the
 * window's shape, which is where many expected numbers come from.
 */
#include "support/widget_test.h"

#include "platform/render/camera.h"
#include "platform/widgets/canvas_target.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tweens.h"

namespace kelm {
namespace {

using testing::ElementsAre;

TEST_F(WidgetTest, AnchorsAndStretchFollowAnyWindowShape) {
    Show(R"(<Widget name="bar" stretch="Horizontal" margin="10 0 30 0" size="0 50" anchor="Top" y="-25">
              <Object><Widget name="corner" size="20 20" anchor="Right" x="-10"/></Object>
            </Widget>)");
    // An 800 by 600 window shows 1024 by 768 units. The bar loses 10 on the left and 30 on the
    // right, which leaves 984 and puts its right edge at 512 - 30 = 482; the corner stands 10
    // further in, at 472, and at a height of 384 - 25 = 359. The plain object between the two has
    // no size of its own, so the corner is anchored to the bar.
    const struct {
        int width, height;
        float barWidth;
        Vec2 corner;
    } cases[] = {{1024, 576, 984, {472, 263}}, {800, 600, 984, {472, 359}}, {2560, 1152, 1240, {600, 263}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        StepFrames();
        EXPECT_NEAR(Get<Widget>("bar")->Size().x, c.barWidth, 0.01f);
        EXPECT_THAT(Get<Widget>("corner")->GetGlobalPosition(), IsNear(Vec3(c.corner, 0)));
    }
    // A copy made after the last resize has to land where the bar stands now, without its margins
    // or offset being applied a second time.
    const Ref<Widget> copy = Instantiate(Get<Widget>("bar"), Get<Widget>("bar")->GetParent());
    EXPECT_THAT(copy->LocalPosition(), IsNear(Get<Widget>("bar")->LocalPosition()));
}

TEST_F(WidgetTest, AWidgetTurnedAQuarterFillsItsParentAcross) {
    Show(R"(<Widget name="turned" stretch="Both" rot="90">
              <Widget name="corner" size="20 20" anchor="TopRight" pivot="TopRight" with="Collider"/>
            </Widget>)");
    for (const auto& [width, height] : {std::pair(1024, 576), std::pair(1024, 768)}) {
        Screen::SetSize(width, height);
        StepFrames();
        const Vec2 screen = Canvas::ScreenExtent();
        // Width and height change places: at 1024 by 576 the turned widget has to be 576 wide and
        // 1024 high to cover the screen.
        EXPECT_THAT(Vec3(Get<Widget>("turned")->Size(), 0), IsNear(Vec3(screen.y, screen.x, 0)));
        // Its top right corner, turned, is the screen's top left, where it takes the touch.
        EXPECT_EQ(NameAt(Vec2(-screen.x / 2 + 5, screen.y / 2 - 5)), "corner");
    }
}

TEST_F(WidgetTest, TheTopmostVisibleUnclippedColliderIsHit) {
    // The second widget comes later in the layout, so it wins at the centre unless its case takes
    // it out. The clipping panel shows only x from 20 to 40, which leaves out the centre although
    // its child reaches it. The turned strip would lie at a height of 55 to 65 unturned; turned,
    // it runs from -40 to 160 and covers the centre.
    const struct {
        const char* second;
        const char* hit;
    } cases[] = {
        {R"(<Widget name="b" size="50 50" with="Collider"/>)", "b"},
        {R"(<Widget name="b" size="50 50"/>)", "a"},
        {R"(<Widget name="b" size="50 50" depth="-1" with="Collider"/>)", "a"},
        {R"(<Widget alpha="0"><Widget name="b" size="50 50" with="Collider"/></Widget>)", "a"},
        {R"(<Widget name="b" size="50 50" Collider.enabled="false"/>)", "a"},
        {R"(<Panel sortingOrder="-1"><Widget name="b" size="50 50" with="Collider"/></Panel>)", "a"},
        {R"(<Panel clip="true" size="20 20" x="30"><Widget name="b" size="200 50" with="Collider"/></Panel>)",
         "a"},
        {R"(<Widget name="b" size="200 10" y="60" rot="90" with="Collider"/>)", "b"},
        {R"(<Widget name="b" size="50 50" scale="0" with="Collider"/>)", "a"},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas =
            Show(R"(<Widget name="a" size="50 50" with="Collider"/>)" + string(c.second));
        EXPECT_EQ(NameAt({0, 0}), c.hit) << c.second;
        // Takes this case's "a" and "b" away at once, so that the next case is not answered by
        // widgets left over from it.
        canvas->DestroyImmediate();
    }
}

TEST_F(WidgetTest, ACanvasDrawnIntoAPictureFollowsTheWindowAndTakesNoTaps) {
    Show(R"(<Canvas name="inner" worldCamera="innerCamera" with="CanvasTarget" picture="shown" padding="16 9">
              <Camera name="innerCamera"/>
              <Widget name="hidden" size="50 50" with="Collider"/>
            </Canvas>
            <Picture name="shown" stretch="Both"/>
            <Widget name="beside" size="50 50" x="200" with="Collider"/>)");
    // The target is the visible extent with the padding added on both sides, in pixels. At 800 by
    // 600 a unit is 0.78125 pixels, so (1024 + 32) and (768 + 18) units become 825 and 614.
    const struct {
        int width, height;
        glm::ivec2 target;
    } cases[] = {{1024, 576, {1056, 594}}, {800, 600, {825, 614}}, {2560, 1152, {2624, 1188}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        StepFrames();
        const Ptr<RenderTarget>& target = Get<CanvasTarget>("inner")->Target();
        ASSERT_TRUE(target);
        EXPECT_EQ(glm::ivec2(target->Width(), target->Height()), c.target);
        EXPECT_EQ(Get<Picture>("shown")->GetTexture(), target);
        EXPECT_EQ(Get<Camera>("innerCamera")->Target(), target);
        // Its widgets are not where the screen shows them, so they take no taps, and nothing else draws them.
        EXPECT_EQ(NameAt(Vec2(0)), "");
        EXPECT_EQ(NameAt(Vec2(200, 0)), "beside");
    }
}

TEST_F(WidgetTest, TheReleaseComesBeforeTheClickAndADragDoesNotClick) {
    Show(R"(<Widget name="button" size="400 100" with="Button"/>)");
    std::vector<string> heard;
    Get<Button>("button")->OnPressed += [&](bool down) { heard.push_back(down ? "down" : "up"); };
    Get<Button>("button")->OnClicked += [&] { heard.push_back("click"); };
    Tap({0, 0});
    // Twelve units still count as a tap. The drag of 100 also ends on the button, which reaches to
    // 200, so it is the distance that cancels the click and not leaving the button.
    Drag({0, 0}, {12, 0});
    Drag({0, 0}, {100, 0});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click", "down", "up", "click", "down", "up"));

    // The button is destroyed from within its own press event. The rest of that tap must then
    // neither reach it nor report a release or a click, so "down" stays the last word.
    Get<Button>("button")->OnPressed +=
        [&](bool) { Get<Button>("button")->GetSceneObject()->DestroyImmediate(); };
    Tap({0, 0});
    EXPECT_EQ(heard.back(), "down");
}

TEST_F(WidgetTest, SpritesTakeTheirPicturesSizeAndCaptionsAreText) {
    Show(
        R"(<Sprite name="icon" sprite="button_close"/> <Sprite name="plate" sprite="window" size="300 200"/>)");
    const Ref<Sprite> icon = Get<Sprite>("icon");
    EXPECT_EQ(icon->Size(), Vec2(48, 48));
    // The plate was given a size in the layout, and it keeps that size through the change of
    // picture, unlike the icon, which had none and took its picture's.
    Get<Sprite>("plate")->SetSpriteNameAndSnap("window_b");
    EXPECT_EQ(Get<Sprite>("plate")->Size(), Vec2(300, 200));

    icon->SetSpriteName("buttontext_cancel");
    EXPECT_THAT(Texts(), ElementsAre("Cancel"));
    icon->SetSpriteName("no_such_sprite");
    EXPECT_FALSE(icon->HasImage());
}

TEST_F(WidgetTest, AGridWrapsCentresAndClosesGaps) {
    Show(
        R"(<Grid cell="100 40" maxPerLine="2" pivot="Center"><Object name="a"/><Object name="b"/><Object name="c"/></Grid>)");
    // Three cells make two lines, a block of 200 by 80 around the centre. The third opens the
    // lower line at the left, at (-50, -20); it is not centred within its line.
    EXPECT_THAT(Get<Transform>("c")->LocalPosition(), IsNear(Vec3(-50, -20, 0)));
    Get<Transform>("a")->SetActive(false);
    StepFrames();
    // Without "a" the other two share one line, so the third moves up to the second place.
    EXPECT_THAT(Get<Transform>("c")->LocalPosition(), IsNear(Vec3(50, 0, 0)));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerInSteps) {
    Show(R"(<Widget name="slider" size="200 20" Slider.steps="5"><Object name="thumb"/></Widget>)");
    std::vector<float> values;
    Get<Slider>("slider")->OnChanged += [&](float value) { values.push_back(value); };
    // The press at -45 is 55 of 200 along, or 0.275, which gives the step 0.25. The finger then
    // leaves the slider to the right and above, and the value still follows up to 1. Moves that
    // stay on the same step report nothing.
    Drag({-45, 0}, {300, 80});
    Get<Slider>("slider")->SetValueWithoutCallback(0.5f);
    EXPECT_THAT(values, ElementsAre(0.25f, 0.5f, 0.75f, 1.f));
    // The silent change still moves the thumb, to the middle for 0.5, and adds nothing to the
    // values.
    EXPECT_EQ(Get<Transform>("thumb")->GetLocalPositionX(), 0);
}

TEST_F(WidgetTest, ATweenWaitsPlaysOnceAndCanGoBack) {
    Show(R"(<Widget name="fading" with="AlphaTween" delay="0.5" duration="1"/>)");
    const Ref<AlphaTween> tween = Get<AlphaTween>("fading");
    int finished = 0;
    tween->OnFinished += [&] { ++finished; };
    StepFrames(59);
    // About a second has gone by: half of it was the delay, and the other half is half of the
    // fade.
    EXPECT_NEAR(Get<Widget>("fading")->Alpha(), 0.5f, 0.001f);
    StepSeconds(1);
    tween->PlayReverse();
    // Long enough for the one second back, but not for the delay of 0.5 as well, so going back
    // must start at once.
    StepSeconds(1.1f);
    EXPECT_EQ(Get<Widget>("fading")->Alpha(), 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(WidgetTest, ADamagedAtlasIsNamed) {
    AddAsset("Atlas/Bad.xml", "<Atlas><Sprite");
    // The call is wrapped in a lambda because the matcher has to run it itself to catch what it
    // throws.
    EXPECT_THAT([] { Assets::Load<Atlas>("Atlas/Bad.xml"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Atlas/Bad.xml")));
}

} // namespace
} // namespace kelm
