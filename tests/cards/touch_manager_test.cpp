#include "cards/costume_edit/touch_manager.h"
#include "model3d/graphics/fov_adjuster.h"
#include "support/scene_test.h"

namespace kelm::costume_edit {
namespace {

class TouchManagerTest : public SceneTest {};

TEST_F(TouchManagerTest, TurnsAndZoomsWithinItsLimitsAndRollsTheViewSideways) {
    const Ref<SceneObject> rig = Build(R"(
        <costume_edit.TouchManager cameraAxis="axis" camera="camera" fovAdjuster="camera" rotateSpeed="60"
                                   zoomSpeed="60" minPosZ="16" maxPosZ="60" minRotateX="-10" maxRotateX="40">
          <Object name="axis" y="0.85"><Camera name="camera" z="-3" with="FovAdjuster" horizontalFov="52"/></Object>
        </costume_edit.TouchManager>)");
    const Ref<TouchManager> camera = rig->GetComponent<TouchManager>();
    const Ref<SceneNode> axis = rig->FindDeep("axis");
    const Ref<FovAdjuster> fov = rig->GetComponentInChildren<FovAdjuster>();
    StepFrames();

    // A frame's drag of 6 pixels at 60 degrees a pixel-second turns her by 6 degrees; the pitch stops at its
    // limits.
    camera->Rotate(6, 0);
    EXPECT_NEAR(axis->LocalEulerAngles().y, 6, 1e-3);
    camera->Rotate(0, 1000);
    EXPECT_NEAR(axis->LocalEulerAngles().x, 40, 1e-3);
    camera->Rotate(0, -5000);
    EXPECT_NEAR(axis->LocalEulerAngles().x, 350, 1e-3); // -10, read back in 0..360

    camera->RemoveState(TouchManager::State::ROTATE);
    camera->AddState(TouchManager::State::MOVE);
    camera->Rotate(30, 0);
    EXPECT_NEAR(axis->LocalEulerAngles().y, 6, 1e-3) << "no turn during a pan";

    camera->Zoom(10000);
    EXPECT_EQ(fov->HorizontalFov(), 60);
    camera->Zoom(-10000);
    EXPECT_EQ(fov->HorizontalFov(), 16);

    camera->SetIsPortrait(true);
    EXPECT_NEAR(rig->FindDeep("camera")->LocalEulerAngles().z, 270, 1e-3);
    camera->ResetTranmsform();
    EXPECT_EQ(fov->HorizontalFov(), 52);
    EXPECT_NEAR(axis->LocalEulerAngles().x, 0, 1e-3);
}

TEST_F(TouchManagerTest, PansSlowlyWhenNearFollowsABoneAndStaysAboveTheFloor) {
    const Ref<SceneObject> rig = Build(R"(
        <costume_edit.TouchManager cameraAxis="axis" camera="camera" fovAdjuster="camera" zoomSpeed="60"
                                   minPosZ="16" maxPosZ="60">
          <Object name="axis" y="0.85"><Camera name="camera" z="-3" with="FovAdjuster" horizontalFov="52"/></Object>
          <Object name="bone" pos="0.3 1.2 0"/>
        </costume_edit.TouchManager>)");
    const Ref<TouchManager> manager = rig->GetComponent<TouchManager>();
    const Ref<SceneNode> axis = rig->FindDeep("axis");
    const Ref<SceneNode> camera = rig->FindDeep("camera");
    StepFrames();

    // Zoomed in to the narrowest view a frame's drag of 120 pixels moves 5 % of 2 metres.
    manager->Zoom(-10000);
    StepFrames();
    manager->Move(120, 0);
    EXPECT_NEAR(camera->LocalPosition().x, -0.1, 1e-4);
    manager->Move(-100000, 0);
    EXPECT_EQ(camera->LocalPosition().x, 1) << "within the pan's limits";

    // A pinch holds the turn off until the next frame.
    manager->Pinch(10);
    manager->Rotate(6, 0);
    EXPECT_NEAR(axis->LocalEulerAngles().y, 0, 1e-3);
    StepFrames(2);
    manager->Rotate(6, 0);
    EXPECT_GT(axis->LocalEulerAngles().y, 0.01);

    manager->SetTarget(rig->FindDeep("bone"));
    EXPECT_EQ(camera->LocalPosition().x, 0) << "centred on the bone";
    StepFrames();
    EXPECT_NEAR(axis->Position().y, 1.2, 1e-4);
    manager->SetTarget(Ref<SceneNode>());

    // Tipped 30 degrees below her, the camera would stand under the floor; it is lifted along the axis's up.
    axis->SetLocalPosition(Vec3(0, 0.85, 0));
    axis->SetLocalEulerAngles(Vec3(-30, 0, 0));
    camera->SetLocalPosition(Vec3(0, 0, -3));
    StepFrames();
    EXPECT_NEAR(camera->Position().y, 0.1, 1e-4);
}

} // namespace
} // namespace kelm::costume_edit
