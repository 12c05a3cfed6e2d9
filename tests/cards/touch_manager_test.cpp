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

} // namespace
} // namespace kelm::costume_edit
