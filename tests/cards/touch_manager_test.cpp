#include "cards/costume_edit/touch_manager.h"
#include "core/settings/saved_settings.h"
#include "model3d/graphics/fov_adjuster.h"
#include "platform/render/camera.h"
#include "support/held_settings.h"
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

// Each case from the rest pose, one frame's input at 60 a pixel-second and a frame of 1/60 s: held sideways a
// horizontal drag pitches (and wraps below 0) and a drag pans by the other axis; the reversed-vertical
// setting turns the pitch round; the near clip follows the camera's height, 0.3 on the ground to 0.5 at 2.5
// metres.
TEST_F(TouchManagerTest, SidewaysTheDragsTradePlacesAndTheNearClipFollowsTheHeight) {
    const Ref<SceneObject> rig = Build(R"(
        <costume_edit.TouchManager cameraAxis="axis" camera="camera" fovAdjuster="camera" rotateSpeed="60"
                                   minPosY="-10" minPosZ="52" maxPosZ="52" minRotateX="-10" maxRotateX="40"
                                   floorOffsetHeight="-100">
          <Object name="axis"><Camera name="camera" y="0.5" z="-3" nearClip="0.3" with="FovAdjuster"
                                      horizontalFov="52"/></Object>
        </costume_edit.TouchManager>)");
    const Ref<TouchManager> manager = rig->GetComponent<TouchManager>();
    const Ref<SceneNode> axis = rig->FindDeep("axis");
    const Ref<SceneNode> camera = rig->FindDeep("camera");
    StepFrames();
    const struct {
        const char* name;
        bool isPortrait, isReversed;
        Vec2 turn, pan;
        Vec3 angles, position;
    } cases[] = {
        {"sideways, a drag to the right", true, false, {6, 0}, {0, 0}, {354, 0, 0}, {0, 0.5f, -3}},
        {"upright, a drag up", false, false, {0, 6}, {0, 0}, {6, 0, 0}, {0, 0.5f, -3}},
        {"upright, a drag up, reversed", false, true, {0, 6}, {0, 0}, {354, 0, 0}, {0, 0.5f, -3}},
        {"sideways, a drag up turns her round", true, false, {0, 6}, {0, 0}, {0, 6, 0}, {0, 0.5f, -3}},
        {"sideways, a pan to the right", true, false, {0, 0}, {120, 0}, {0, 0, 0}, {0, -1.5f, -3}},
        {"upright, a pan to the right", false, false, {0, 0}, {120, 0}, {0, 0, 0}, {-1, 0.5f, -3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        manager->ResetTranmsform();
        manager->SetIsPortrait(each.isPortrait);
        Held<MngGameSettingData>()->m_isReverseCameraVertical = each.isReversed;
        manager->Rotate(each.turn.x, each.turn.y);
        manager->Move(each.pan.x, each.pan.y);
        manager->RemoveState(TouchManager::State::ROTATE);
        EXPECT_NEAR(axis->LocalEulerAngles().x, each.angles.x, 1e-3);
        EXPECT_NEAR(axis->LocalEulerAngles().y, each.angles.y, 1e-3);
        EXPECT_NEAR(camera->LocalPosition().x, each.position.x, 1e-4);
        EXPECT_NEAR(camera->LocalPosition().y, each.position.y, 1e-4);
    }
    Held<MngGameSettingData>()->m_isReverseCameraVertical = false;

    manager->ResetTranmsform();
    manager->SetIsPortrait(false);
    camera->SetLocalPosition(Vec3(0, 1.25f, -3));
    StepFrames();
    EXPECT_NEAR(rig->FindDeep("camera")->GetComponent<Camera>()->NearClip(), 0.4f, 1e-5);
}

} // namespace
} // namespace kelm::costume_edit
