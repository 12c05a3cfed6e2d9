/*
 * Checks the helpers that read and change widgets: edges, colours, sizes, depths, global
 * positions, colliders, grey-outs, rest positions and texts. Each test lays out a small piece of
 * markup, calls a helper on the widget or object it fetches by name, and compares what can be read
 * back. Several tests also pass null or an object that lacks the needed component, to pin down
 * which helpers tolerate that and which throw.
 */
#include "core/scene/scene_object_utils.h"
#include "master/texts/system_text.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/text/set_text.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/kit_test.h"
#include "ui/layout/default_position.h"
#include "ui/layout/layout_helpers.h"
#include "ui/text/set_text_ext.h"

namespace kelm {
namespace {

using testing::Contains;

class WidgetExtTest : public KitTest {};

// Edges are in the parent's space, from the position, the size and the pivot, without scale.
TEST_F(WidgetExtTest, TheEdgesFollowThePivot) {
    // With x at 50 and a width of 100, a Left pivot puts the edges at 50 and 150, Center at 0 and
    // 100, and Right at -50 and 50. In height, y is 0, so a Top pivot spans 0 to -40 and a Bottom
    // pivot 40 to 0.
    const struct {
        const char* pivot;
        float left, right, top, bottom;
    } cases[] = {
        {"Left", 50, 150, 20, -20},      {"Center", 0, 100, 20, -20}, {"Right", -50, 50, 20, -20},
        {"Top", 0, 100, 0, -40},         {"Bottom", 0, 100, 40, 0},   {"TopLeft", 50, 150, 0, -40},
        {"BottomRight", -50, 50, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pivot);
        // The scale of 2 is there to be ignored: if it counted, the centred widget would span -50
        // to 150 instead of 0 to 100.
        Show(fmt::format(R"(<Widget name="w" pivot="{}" pos="50 0" size="100 40" scale="2 2 1"/>)", c.pivot));
        const Ref<Widget> widget = Get<Widget>("w");
        EXPECT_FLOAT_EQ(widget->GetLocalLeft(), c.left);
        EXPECT_FLOAT_EQ(widget->GetLocalRight(), c.right);
        EXPECT_FLOAT_EQ(widget->GetLocalTop(), c.top);
        EXPECT_FLOAT_EQ(widget->GetLocalBottom(), c.bottom);
        EXPECT_FLOAT_EQ(GetLocalRightIfNotNull(widget), c.right);
    }
    // Without a widget the right edge reads as 0 rather than failing.
    EXPECT_EQ(GetLocalRightIfNotNull(nullptr), 0);
}

// A colour set by its channels keeps the alpha, and one channel keeps the others, even before any colour was
// set.
TEST_F(WidgetExtTest, AColourChangeKeepsWhatItDoesNotName) {
    // Two widgets are needed: "w" gets a full colour first, while "v" has only its alpha from the
    // markup when a single channel is set.
    Show(R"(<Widget name="w" alpha="0.5"/><Widget name="v" alpha="0.5"/>)");
    const Ref<Widget> widget = Get<Widget>("w");
    widget->SetColor(0.2f, 0.4f, 0.6f);
    EXPECT_EQ(widget->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    SetColorB(widget, 0.9f);
    EXPECT_EQ(widget->GetColor(), Color(0.2f, 0.4f, 0.9f, 0.5f));

    const Ref<Widget> plain = Get<Widget>("v");
    SetColorG(plain, 0.3f);
    // Red and blue read as 1 because a widget without a colour of its own counts as white; the
    // alpha of 0.5 stays.
    EXPECT_EQ(plain->GetColor(), Color(1, 0.3f, 1, 0.5f));
}

TEST_F(WidgetExtTest, SizesAreCutToWholeUnitsAndDepthsShiftWithTheirParent) {
    Show(R"(<Widget name="w" size="30 30" depth="3"><Widget name="a" depth="4"/>
              <Object><Widget name="b" depth="7" active="false"/></Object></Widget>)");
    const Ref<Widget> widget = Get<Widget>("w");
    // The fraction is dropped, not rounded: 12.9 becomes 12, and 40.99 below becomes 40, not 41.
    SetSize(widget, 12.9f, 7.2f);
    EXPECT_EQ(widget->Size(), Vec2(12, 7));
    SetSize(widget, Vec2(-3.5f, 40.99f));
    EXPECT_EQ(widget->Size().y, 40);

    // The widget goes from 3 to 10, so everything below it moves by 7: "a" from 4 to 11 and "b"
    // from 7 to 14. "b" is inactive and sits under an object that is no widget, and is still
    // reached.
    widget->SetDepthRecursively(10);
    EXPECT_EQ(widget->Depth(), 10);
    EXPECT_EQ(Get<Widget>("a")->Depth(), 11);
    EXPECT_EQ(Get<Widget>("b")->Depth(), 14);

    // No pivot at all means Center.
    SetPivot(widget, std::nullopt);
    EXPECT_EQ(widget->GetPivot(), Pivot::Center);
    SetPivot(widget, Pivot::Bottom);
    EXPECT_EQ(widget->GetPivot(), Pivot::Bottom);
    SetAlphaIfNotNull(widget, 0.25f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.25f);
    // These two calls pass if they return at all, since there is no widget to read back.
    SetAlphaIfNotNull(nullptr, 0.25f);
    MakePixelPerfectIfNotNull(nullptr);
}

TEST_F(WidgetExtTest, AGlobalPositionIsTheSumOfTheLocalOnesUpToTheRoot) {
    Show(R"(<Object name="parent" pos="100 200"><Object name="child" pos="10 20"/></Object>)");
    const Ref<SceneObject> child = Get<Transform>("child")->GetSceneObject();
    // Taking the position above "parent" as the base leaves out whatever offset the test's own
    // root objects have.
    const Vec3 base = GetParentGlobalPosition(Get<Transform>("parent")->GetSceneObject());
    EXPECT_EQ(GetGlobalPosition(child) - base, Vec3(110, 220, 0));
    EXPECT_EQ(GetParentGlobalPosition(child) - base, Vec3(100, 200, 0));
    // The parent stands at base + (100, 200), so a child placed on the base itself needs the local
    // position (-100, -200).
    SetGlobalPosition(child, Vec2(base));
    EXPECT_EQ(child->LocalPosition(), Vec3(-100, -200, 0));
    SetGlobalPosition(child, base.x + 5, base.y - 5);
    EXPECT_EQ(child->LocalPosition(), Vec3(-95, -205, 0));
    // A null object counts as standing at the origin.
    EXPECT_EQ(GetGlobalPosition(nullptr), Vec3(0));
}

// Each call adds a collider, and every one of them keeps the widget's size.
TEST_F(WidgetExtTest, AutoResizedCollidersAddUpAndFollowTheWidget) {
    Show(R"(<Widget name="w" size="30 30"/>)");
    const Ref<Widget> widget = Get<Widget>("w");
    // The first collider is given a size of its own and the second none. Resizing the widget
    // afterwards must bring both to 64 by 48, whatever they started with.
    AddAutoResizeBoxCollider(widget, Vec2(40.7f, 20));
    AddAutoResizeBoxCollider(widget);
    widget->SetSize(Vec2(64, 48));
    const auto colliders = widget->GetComponents<Collider>();
    ASSERT_EQ(colliders.size(), 2u);
    for (const Ref<Collider>& collider : colliders) EXPECT_EQ(collider->Size(), Vec2(64, 48));
}

// Greying out an object or a button without its grey-out leaves it as it is, and fails nothing.
TEST_F(WidgetExtTest, GreyingOutAnObjectWithoutItsGreyOutLeavesItAsItIs) {
    Show(
        R"(<Sprite name="bare" size="40 40"/><Sprite name="button" size="40 40" with="Collider UIButtonEvent"/>)");
    const Ref<SceneObject> bare = Get<Transform>("bare")->GetSceneObject();
    EXPECT_NO_THROW(SetGrayOut(bare, true));
    EXPECT_NO_THROW(SetGrayOutWithoutChildren(bare, true));
    SetGrayOutIfNotNull(nullptr, true);
    // The button has no grey-out component to hold the state, so IsGrayOut still answers false
    // after being set to true.
    Get<UIButtonEvent>("button")->SetGrayOut(true);
    EXPECT_FALSE(Get<UIButtonEvent>("button")->IsGrayOut());
}

// The rest position is the one first recorded; an object laid out without the component is an error.
TEST_F(WidgetExtTest, TheDefaultPositionIsTheRecordedOneAndNeedsItsComponent) {
    Show(R"(<Object name="kept" pos="10 20 3" with="UIDefaultPosition"/><Object name="bare" pos="5 5"/>)");
    const Ref<SceneObject> kept = Get<Transform>("kept")->GetSceneObject();
    // The object is moved on all three axes after the layout, so a getter that returned the
    // present position would give -40, -50 and 0.
    kept->SetLocalPosition(Vec3(-40, -50, 0));
    EXPECT_EQ(Vec3(GetDefaultPosX(kept), GetDefaultPosY(kept), GetDefaultPosZ(kept)), Vec3(10, 20, 3));
    // The getter throws instead of falling back to the present position (5, 5), and the failed
    // call must not attach a component either.
    EXPECT_THROW(GetDefaultPosX(Get<Transform>("bare")->GetSceneObject()), Error);
    EXPECT_FALSE(Get<Transform>("bare")->GetComponent<UIDefaultPosition>()) << "none is added";
}

TEST_F(WidgetExtTest, NumbersAndFormatsShowAsPlainText) {
    Show(R"(<TextButton name="button" text="x"/>)");
    // The button is used through ISetText, so the calls below go through the interface that the
    // free SetText functions also take.
    ISetText& button = *Get<UIButtonEvent>("button");
    // Each row wraps its call in a closure because the rows pick different overloads. The u8 row
    // makes sure that 255 shows as a number and not as a character, and "{0:D3}" shows 7 without
    // padding, not as 007.
    const struct {
        std::function<void()> set;
        const char* shows;
    } cases[] = {
        {[&] { button.SetText(-5L); }, "-5"},
        {[&] { button.SetText(static_cast<u8>(255)); }, "255"},
        {[&] { button.SetText(static_cast<u64>(1234567)); }, "1234567"},
        {[&] { SetText(button, "{0}/{1}", 3, 5); }, "3/5"},
        {[&] { SetText(button, "{0}{1}{2}{3}", "a", "b", 1, 2.5); }, "ab12.5"},
        {[&] { SetText(button, "{0:D3}", 7); }, "7"},
        // Rows of the system text table: "COMMON,SLASH,{0}/{1}" and a path format shown unfilled.
        {[&] { button.SetText(SYSTEM_TEXT_ID::COMMON_SLASH, 3, 5); }, "3/5"},
        {[&] { button.SetText(SYSTEM_TEXT_ID::COMMON_CHARA_IMAGE_PATH_FORMAT); },
         "Textures/Character/Portrait/{0}.png"},
    };
    // The rows run in turn on the same button, each replacing the text of the row before.
    for (const auto& c : cases) {
        c.set();
        EXPECT_THAT(Texts(), Contains(c.shows));
    }
}

} // namespace
} // namespace kelm
