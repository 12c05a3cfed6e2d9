/*
 * Follows the outlines drawn over collider areas from their making to their removal. The
 * visualizationer is driven through static calls that make outlines for areas on the interface
 * layer, count them and delete them, while each outline hangs under the object of its area and
 * carries a sprite. Its count is asked of the class and not of an object in the test, so the tests
 * take care to leave no outlines behind.
 */
#include "debug_kit/colliders/collider_visualizationer.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using Colliders = KitTest;

/// The names of the shown bars of an outline, in the order top, bottom, left, right.
string ShownLines(const Ref<SceneObject>& frame) {
    string shown;
    // Names are joined in child order with one space, as in "top left"; an outline with all its
    // bars switched off gives an empty string.
    for (const Ref<SceneObject>& line : frame->GetChildren(true))
        if (line->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + line->Name();
    return shown;
}

TEST_F(Colliders, OutlinesFollowTheirAreasAndGoWithThem) {
    Show(R"(<Widget name="plain" size="10.9 3.2" with="Collider"/>
            <TextButton name="button" text="Go" x="200"/>)");
    // Layer 5 is what makes these areas count as interface; an area on layer 0 gets no outline, as
    // the next test shows.
    for (const auto& object : {Get<Widget>("plain"), Get<Widget>("button")})
        object->GetSceneObject()->SetLayerRecursively(5);
    // The switch makes no outline, and a rebuild makes none either.
    ColliderVisualizationer::SetIsEnableColliderRenderer(true);
    ColliderVisualizationer::RecreateColliderRenderer();
    EXPECT_EQ(ColliderVisualizationer::Count(), 0);

    ColliderVisualizationer::CreateColliderSprite();
    ASSERT_EQ(ColliderVisualizationer::Count(), 2);
    const auto outline = Get<Widget>("plain")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>();
    ASSERT_TRUE(outline);
    const Ref<Sprite> frame = outline->GetComponent<Sprite>();
    EXPECT_EQ(outline->GetSceneObject()->Name(), "ColliderRenedrer");
    // The fractions are dropped, not rounded: 10.9 by 3.2 becomes 10 by 3, where rounding would
    // give 11 for the width.
    EXPECT_EQ(frame->Size(), Vec2(10, 3));
    EXPECT_EQ(frame->Depth(), 10000);
    EXPECT_EQ(frame->GetColor(), Color(1, 0, 0, 1)); // no game button
    const auto buttonOutline =
        Get<Widget>("button")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>();
    // The colour tells the two kinds of area apart: green for one with a button, red for a bare
    // collider.
    EXPECT_EQ(buttonOutline->GetComponent<Sprite>()->GetColor(), Color(0, 1, 0, 1));

    // The outline is a child of its area and goes with it, so the count falls from 2 to 1 with no
    // call to the visualizationer.
    Get<Widget>("plain")->GetSceneObject()->Destroy();
    StepFrames(2);
    EXPECT_EQ(ColliderVisualizationer::Count(), 1);

    // Switching off removes the outline that is left, by the next frame, but not the button it was
    // drawn on.
    ColliderVisualizationer::SetIsEnableColliderRenderer(false);
    StepFrames();
    EXPECT_EQ(ColliderVisualizationer::Count(), 0);
    EXPECT_FALSE(Get<Widget>("button")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>());

    // Recreate only leaves a request: nothing is made during the calls, a second call leaves it
    // pending still, and the next frame clears it.
    ColliderVisualizationer::Recreate();
    ColliderVisualizationer::Recreate();
    EXPECT_TRUE(ColliderVisualizationer::IsRecreatePending());
    EXPECT_EQ(ColliderVisualizationer::Count(), 0);
    StepFrames();
    EXPECT_FALSE(ColliderVisualizationer::IsRecreatePending());
}

TEST_F(Colliders, OnlyInterfaceAreasAreOutlinedAndAnOutlineIsEnabledWithItsArea) {
    Show(R"(<Widget name="world" size="40 20" with="Collider"/>
            <Widget name="off" size="40 20" x="200" with="Collider"/>)");
    Get<Widget>("world")->GetSceneObject()->SetLayerRecursively(0);
    const Ref<SceneObject> off = Get<Widget>("off")->GetSceneObject();
    off->SetLayerRecursively(5);
    const Ref<Collider> offArea = off->GetComponent<Collider>();
    offArea->SetEnabled(false);

    ColliderVisualizationer::CreateColliderSprite();
    // The one outline belongs to the disabled area: being disabled does not keep an area from
    // getting an outline, it only leaves the outline's sprite disabled.
    EXPECT_EQ(ColliderVisualizationer::Count(), 1);
    EXPECT_FALSE(Get<Widget>("world")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>());
    const Ref<ColliderRenderer> outline = off->GetComponentInChildren<ColliderRenderer>();
    ASSERT_TRUE(outline);
    const Ref<Sprite> frame = outline->GetComponent<Sprite>();
    EXPECT_FALSE(frame->IsEnabled());
    offArea->SetEnabled(true);
    // The sprite is read only after a frame, in which the outline takes over the enabled state of
    // its area.
    StepFrames();
    EXPECT_TRUE(frame->IsEnabled());
    ColliderVisualizationer::DeleteAllSprite();
}

TEST_F(Colliders, AnOutlineShowsTheBarsOfItsAreasPivot) {
    const std::pair<string_view, string_view> cases[] = {{"Center", ""},
                                                         {"Top", "top"},
                                                         {"TopLeft", "top left"},
                                                         {"Right", "right"},
                                                         {"BottomRight", "bottom right"}};
    for (const auto& [pivot, shown] : cases) {
        Show(fmt::format(
            R"(<Sprite name="area" sprite="shape_box" size="40 20" pivot="{}" with="Collider"/>)", pivot));
        const Ref<SceneObject> area = Get<Sprite>("area")->GetSceneObject();
        // The outline is made straight from the collider, so the area needs no layer 5 here and
        // the colour is the caller's.
        const Ref<ColliderRenderer> outline =
            ColliderRenderer::CreateSprite(area->GetComponent<Collider>(), Color(1, 0, 0, 1));
        EXPECT_EQ(ShownLines(outline->GetSceneObject()), shown) << pivot;
        // Each case shows another object called "area", so the old one must be gone before the
        // next lookup by that name.
        area->Destroy();
        StepFrames();
    }
}

} // namespace
} // namespace kelm
