#include "debug_kit/colliders/collider_visualizationer.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

#include <array>

namespace kelm {
namespace {

using Colliders = KitTest;

TEST_F(Colliders, OutlinesFollowTheirAreasAndGoWithThem) {
    Show(R"(<Widget name="plain" size="10.9 3.2" with="Collider"/>
            <TextButton name="button" text="Go" x="200"/>)");
    for (const auto& object : {Get<Widget>("plain"), Get<Widget>("button")})
        object->GetSceneObject()->SetLayerRecursively(5);
    ColliderVisualizationer::SetIsEnableColliderRenderer(true);
    ColliderVisualizationer::RecreateColliderRenderer();
    EXPECT_EQ(ColliderVisualizationer::Count(), 0) << "the switch builds no outline";
    EXPECT_FALSE(Get<Widget>("plain")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>());
    ColliderVisualizationer::CreateColliderSprite();
    ASSERT_EQ(ColliderVisualizationer::Count(), 2);
    const auto outline = Get<Widget>("plain")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>();
    ASSERT_TRUE(outline);
    const Ref<Sprite> box = outline->GetSceneObject()->Find("box")->GetComponent<Sprite>();
    EXPECT_EQ(box->Size(), Vec2(10, 3));
    EXPECT_EQ(box->GetColor().r, 1); // red: no game button
    const auto buttonOutline =
        Get<Widget>("button")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>();
    EXPECT_EQ(buttonOutline->GetSceneObject()->Find("top")->GetComponent<Sprite>()->GetColor(),
              Color(0, 1, 0, 1));

    Get<Widget>("plain")->GetSceneObject()->Destroy();
    StepFrames(2);
    EXPECT_EQ(ColliderVisualizationer::Count(), 1);

    ColliderVisualizationer::SetIsEnableColliderRenderer(false);
    StepFrames();
    EXPECT_EQ(ColliderVisualizationer::Count(), 0);
    EXPECT_FALSE(Get<Widget>("button")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>());

    ColliderVisualizationer::Recreate();
    ColliderVisualizationer::Recreate();
    EXPECT_TRUE(ColliderVisualizationer::IsRecreatePending());
    StepFrames(2);
    EXPECT_FALSE(ColliderVisualizationer::IsRecreatePending());
}

// Only the edges that the area's pivot lies on get a line: two for a corner, one for an edge, none for the
// centre.
TEST_F(Colliders, AnOutlineLinesTheEdgesOfItsAreasPivot) {
    const struct {
        const char* pivot;
        std::array<bool, 4> shown; // top, bottom, left, right
    } cases[] = {
        {"TopLeft", {true, false, true, false}},
        {"Top", {true, false, false, false}},
        {"Center", {false, false, false, false}},
        {"BottomRight", {false, true, false, true}},
    };
    for (const auto& c : cases) {
        Show(fmt::format(
            R"(<Sprite name="area" sprite="shape_box" size="40 20" pivot="{}" with="Collider"/>)", c.pivot));
        Get<Widget>("area")->GetSceneObject()->SetLayerRecursively(5);
        ColliderVisualizationer::CreateColliderSprite();
        const auto outline =
            Get<Widget>("area")->GetSceneObject()->GetComponentInChildren<ColliderRenderer>();
        ASSERT_TRUE(outline) << c.pivot;
        const char* edges[] = {"top", "bottom", "left", "right"};
        for (size_t i = 0; i < std::size(edges); ++i)
            EXPECT_EQ(outline->GetSceneObject()->Find(edges[i])->IsActiveSelf(), c.shown[i])
                << c.pivot << " " << edges[i];
        ColliderVisualizationer::DeleteAllSprite();
    }
}

} // namespace
} // namespace kelm
