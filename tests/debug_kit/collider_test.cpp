#include "debug_kit/colliders/collider_visualizationer.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using Colliders = KitTest;

TEST_F(Colliders, OutlinesFollowTheirAreasAndGoWithThem) {
    Show(R"(<Widget name="plain" size="10.9 3.2" with="Collider"/>
            <TextButton name="button" text="Go" x="200"/>)");
    for (const auto& object : {Get<Widget>("plain"), Get<Widget>("button")})
        object->GetSceneObject()->SetLayerRecursively(5);
    ColliderVisualizationer::SetIsEnableColliderRenderer(true);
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

} // namespace
} // namespace kelm
