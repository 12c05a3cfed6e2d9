#include "core/settings/saved_settings.h"
#include "model3d/physics/box_collider.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/rotation.h"
#include "support/held_settings.h"
#include "support/scene_test.h"
#include "support/widget_test.h"
#include "vr/rig/gazer.h"
#include "vr/rig/sensor_manager.h"
#include "vr/rig/stereo_camera_mngr.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/rig/vr_gyro_controller.h"
#include "vr/rig/vr_lens_distortion_mesh.h"
#include "vr/rig/vr_swipe_controller.h"
#include "vr/scene/sound_delay_manager.h"

namespace kelm::vr {
namespace {

TEST(VrLensDistortionMesh, BendsEachHalfTowardsItsCentreAndDarkensTheBorder) {
    VrLensDistortionMesh mesh;
    mesh.CreateMeshData(48, 48, {1, 1}, {1.06f, 1.06f}, 0.08f, 0.008f);
    ASSERT_EQ(mesh.m_vertices.size(), 4802u);
    EXPECT_EQ(mesh.m_indices.size(), 27648u);
    const auto at = [&](int half, int x, int y) { return half * 2401 + y * 49 + x; };
    EXPECT_NEAR(mesh.m_vertices[at(0, 0, 24)].x, -0.98336f, 1e-5f);  // outer edge, middle
    EXPECT_NEAR(mesh.m_vertices[at(0, 48, 24)].x, -0.01664f, 1e-5f); // inner edge, middle
    EXPECT_NEAR(mesh.m_vertices[at(0, 48, 48)].x, -0.07176f, 1e-5f); // a corner
    EXPECT_NEAR(mesh.m_vertices[at(0, 48, 48)].y, 0.42824f, 1e-5f);
    EXPECT_NEAR(mesh.m_vertices[at(1, 0, 24)].x, 0.01664f, 1e-5f); // the right half, shifted by 1
    EXPECT_EQ(mesh.m_uvs[at(1, 0, 0)].x, 0.5f);
    EXPECT_EQ(mesh.m_uvs[at(0, 48, 0)].x, 0.5f);
    EXPECT_EQ(mesh.m_colors[at(0, 0, 7)], Color(0, 0, 0, 1));
    EXPECT_EQ(mesh.m_colors[at(1, 47, 48)], Color(0, 0, 0, 1));
    EXPECT_EQ(mesh.m_colors[at(1, 1, 1)], Color(1, 1, 1, 1));
    // The first cell is cut along the other diagonal; the second is not.
    EXPECT_EQ((List<i32>(mesh.m_indices.begin(), mesh.m_indices.begin() + 12)),
              (List<i32>{0, 1, 50, 0, 50, 49, 1, 2, 50, 2, 51, 50}));
    EXPECT_EQ(mesh.m_indices[27648 / 2], 2401); // the right half's own vertices
    // So is the left half's last cell: t = 47 * 49 + 47, o = t + 49.
    const int t = 47 * 49 + 47, o = t + 49;
    EXPECT_EQ((List<i32>(mesh.m_indices.begin() + 27648 / 2 - 12, mesh.m_indices.begin() + 27648 / 2)),
              (List<i32>{t - 1, t, o - 1, t, o, o - 1, t, t + 1, o + 1, t, o + 1, o}));
}

TEST(SoundDelayManager, StartsEarlyByTheLatencyAndLateOnesPartWay) {
    // (delay, elapsed, latency, wait, start in ms)
    const std::tuple<float, float, float, float, int> cases[] = {
        {2, 0, 0.125f, 1.875f, 0}, {2, 5, 0.125f, 0, 3125}, {0, 0, 0.125f, 0, 125}, {2, -1, 0, 2, 0}};
    for (const auto& [delay, elapsed, latency, wait, start] : cases) {
        const SoundDelayManager::Timing timing = SoundDelayManager::TimingOf(delay, elapsed, latency);
        EXPECT_FLOAT_EQ(timing.wait, wait) << delay << " after " << elapsed;
        EXPECT_EQ(timing.start, start) << delay << " after " << elapsed;
    }
}

class SoundDelayManagerTest : public SceneTest {};

TEST_F(SoundDelayManagerTest, AWaitCountsItsFirstFrameAndEndsOnTheFrameThatFindsItOver) {
    const Ref<SoundDelayManager> player =
        Build("<Object with=\"vr.SoundDelayManager\"/>")->GetComponent<SoundDelayManager>();
    List<int> heard;
    player->m_onDelayed = [&](int start) { heard.push_back(start); };
    // Two frames and a half: the first frame counts 1, the next two bring it to 3, and the fourth finds it
    // over.
    StepFrames(); // as in the game, the play follows a frame, whose time it counts
    player->Init(2.5f * TEST_FRAME_SECONDS);
    player->Play();
    StepFrames(2);
    EXPECT_TRUE(heard.empty());
    StepFrames();
    EXPECT_EQ(heard, List<int>{0});

    // A second play cancels the first wait; only its own callback comes, at once once it is late.
    player->Init(2.5f * TEST_FRAME_SECONDS);
    player->Play();
    StepFrames();
    player->SetElapedTime(1);
    player->Play();
    EXPECT_EQ(heard, (List<int>{0, 958}));
    StepFrames(5);
    EXPECT_EQ(heard, (List<int>{0, 958}));
}

TEST(DistanceFade, ShowsItsWidgetOnlyNearATarget) {
    EXPECT_EQ(DistanceFade::AlphaAt(0.1f, 0.2f, 0.4f), 1);
    EXPECT_FLOAT_EQ(DistanceFade::AlphaAt(0.3f, 0.2f, 0.4f), 0.5f);
    EXPECT_EQ(DistanceFade::AlphaAt(std::numeric_limits<float>::max(), 0.2f, 0.4f), 0);
}

class GazerTest : public SceneTest {
protected:
    GazerTest() {
        world = Build(R"(<Layout namespace="vr"><Object>
            <Object name="root"><Gazer name="head" y="1.5" cameraRoot="root" collisionLayer="3072"/></Object>
            <Teleporter name="marker" pos="0 0 4" layer="10" teleportNode="." meshNode="ring" with="Rigidbody BoxCollider"
                        BoxCollider.size="1 4 1"><Object name="ring"/></Teleporter>
            <Object name="wall" active="false" pos="0 1 2" layer="11" with="BoxCollider" BoxCollider.size="2 4 0.2"/>
          </Object></Layout>)");
        gazer = world->FindComponent<Gazer>("root/head");
        marker = world->FindComponent<Teleporter>("marker");
    }

    Ref<SceneObject> world;
    Ref<Gazer> gazer;
    Ref<Teleporter> marker;
};

TEST_F(GazerTest, TwoSecondsOfSteadyGazeTakeTheViewerThere) {
    StepSeconds(1.9f);
    EXPECT_FALSE(gazer->CurrentTeleporter());
    EXPECT_GT(marker->StayedTime(), 1.8f);
    StepSeconds(0.2f);
    ASSERT_EQ(gazer->CurrentTeleporter(), marker);
    EXPECT_FALSE(marker->GetSceneObject()->IsActiveSelf()); // the viewer stands on it
    EXPECT_THAT(world->FindSceneObject("root")->Position(), IsNear(Vec3(0, 0, 4)));
}

TEST_F(GazerTest, ABlockerOrALookAwayStartsTheCountAgain) {
    StepSeconds(1.5f);
    world->FindSceneObject("wall")->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(marker->StayedTime(), 0);
    world->FindSceneObject("wall")->SetActive(false);
    StepSeconds(1.5f);
    gazer->SetLocalRotation(Rotations::FromEuler({0, 90, 0}));
    StepFrames(2);
    EXPECT_EQ(marker->StayedTime(), 0);
    EXPECT_FALSE(gazer->CurrentTeleporter());
}

TEST_F(GazerTest, TheMarkerGrowsWhileGazedAtAndShrinksFasterWhenLeft) {
    const float frame = TEST_FRAME_SECONDS;
    EXPECT_FLOAT_EQ(marker->MeshScale(), 0.4f);
    StepFrames(3);
    float before = marker->MeshScale();
    ASSERT_GT(before, 0.4f);
    StepFrames();
    EXPECT_NEAR(marker->MeshScale(), before + (1 - before) * frame * 4, 1e-5f) << "towards 1 at 4 a second";
    EXPECT_THAT(world->FindSceneObject("marker/ring")->LocalScale(), IsNear(Vec3(marker->MeshScale())));

    gazer->SetLocalRotation(Rotations::FromEuler({0, 90, 0}));
    StepFrames(3);
    before = marker->MeshScale();
    StepFrames();
    EXPECT_NEAR(marker->MeshScale(), before + (0.4f - before) * frame * 6, 1e-5f)
        << "towards 0.4 at 6 a second";
}

// The VR rig as the scenes have it, without their cameras' looks.
class VrRigTest : public WidgetTest {
protected:
    VrRigTest() {
        rig = Build(R"(<Layout namespace="vr"><Object>
        <VrCameraManager name="rig" cameraRoot="root" gyroCtrl="root/rotator" swipeCtrl="root/rotator"
                         gazer="root/rotator/head" noVrCamera="root/rotator/head/mono"
                         leftVrCamera="root/rotator/head/left" rightVrCamera="root/rotator/head/right"
                         stereoCamera="stereo"/>
        <Camera name="stereo" active="false" orthographic="true" with="StereoCameraMngr" divX="2" divY="2"
                leftCamera="root/rotator/head/left" rightCamera="root/rotator/head/right"
                srcMaterial="VR/lens.mat"/>
        <Object name="root">
          <Object name="rotator" y="1.45" with="VrGyroController VrSwipeController" VrGyroController.rotator="."
                  VrSwipeController.rotator=".">
            <Gazer name="head" cameraRoot="../.." collisionLayer="3072">
              <Camera name="mono" with="PostEffectCamera"/>
              <Camera name="left" active="false" with="PostEffectCamera"/>
              <Camera name="right" active="false" with="PostEffectCamera"/>
            </Gazer>
          </Object>
        </Object></Object></Layout>)");
        manager = rig->FindComponent<VrCameraManager>("rig");
    }

    Ref<SceneObject> rig;
    Ref<VrCameraManager> manager;
};

// Goggles show the stereo cameras and follow the sensor; in the hand one camera shows, turned by the gyro or
// by swipes. The two eyes draw side by side into one target of the screen's size.
TEST_F(VrRigTest, EachModeShowsItsCamerasAndSteersByItsController) {
    const auto isActive = [&](const char* path) { return rig->FindSceneObject(path)->IsActiveSelf(); };
    const Ref<VrGyroController> gyro = rig->FindComponent<VrGyroController>("root/rotator");
    const Ref<VrSwipeController> swipe = rig->FindComponent<VrSwipeController>("root/rotator");
    struct Case {
        void (VrCameraManager::*enable)();
        VrCameraManager::Mode mode;
        bool isStereo, isGyro;
    };
    const Case cases[] = {{&VrCameraManager::EnableVrMode, VrCameraManager::Mode::Vr, true, true},
                          {&VrCameraManager::EnableGyroMode, VrCameraManager::Mode::Gyro, false, true},
                          {&VrCameraManager::EnableSwipeMode, VrCameraManager::Mode::Swipe, false, false}};
    for (const Case& c : cases) {
        ((*manager).*c.enable)();
        EXPECT_EQ(manager->CurrentMode(), c.mode);
        for (const char* path : {"stereo", "root/rotator/head/left", "root/rotator/head/right"})
            EXPECT_EQ(isActive(path), c.isStereo) << path;
        EXPECT_EQ(isActive("root/rotator/head/mono"), !c.isStereo);
        EXPECT_EQ(std::pair(gyro->IsEnabled(), swipe->IsEnabled()), std::pair(c.isGyro, !c.isGyro));
    }

    manager->EnableVrMode();
    StepFrames();
    const Ref<StereoCameraMngr> stereo = rig->FindComponent<StereoCameraMngr>("stereo");
    const Ref<Camera> left = rig->FindComponent<Camera>("root/rotator/head/left");
    const Ref<Camera> right = rig->FindComponent<Camera>("root/rotator/head/right");
    EXPECT_EQ(left->Viewport(), (Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(right->Viewport(), (Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(left->Target(), stereo->RenderTexture());
    EXPECT_EQ(right->Target(), stereo->RenderTexture());
    EXPECT_EQ(std::pair(stereo->RenderTexture()->Width(), stereo->RenderTexture()->Height()),
              std::pair(Screen::Width(), Screen::Height()));
}

// At the start of the show the view is turned to look along the world's forward axis, whatever the head's
// yaw, and the root alone takes the turn.
TEST_F(VrRigTest, TheShowStartsLookingForward) {
    manager->EnableSwipeMode();
    const Ref<Gazer> head = rig->FindComponent<Gazer>("root/rotator/head");
    head->SetLocalRotation(Rotations::FromEuler({0, 70, 0}));
    manager->StartingInit();
    Vec3 forward = head->ForwardAxis();
    forward.y = 0;
    EXPECT_THAT(glm::normalize(forward), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(head->LocalRotation() * Vec3(0, 0, 1),
                IsNear(Rotations::FromEuler({0, 70, 0}) * Vec3(0, 0, 1)));
}

// After a teleport the view turns to the centre of the stage: only the gaze while swiping, the rig's root
// under the head tracking, so that the sensor's own turn is kept.
TEST_F(VrRigTest, ResettingTheAngleTurnsTheGazeWhenSwipingAndTheRootOtherwise) {
    const Ref<SceneNode> root = rig->FindSceneObject("root");
    const Ref<Gazer> head = rig->FindComponent<Gazer>("root/rotator/head");
    const auto gaze = [&] {
        Vec3 forward = head->ForwardAxis();
        forward.y = 0;
        return glm::normalize(forward);
    };
    manager->SetPosition({3, 0, 4});

    manager->ResetAngle(); // no mode yet: nothing turns
    EXPECT_THAT(gaze(), IsNear(Vec3(0, 0, 1)));

    manager->EnableSwipeMode();
    head->SetLocalRotation(Rotations::FromEuler({0, 70, 0}));
    manager->ResetAngle();
    EXPECT_THAT(gaze(), IsNear(Vec3(-0.6f, 0, -0.8f)));
    EXPECT_THAT(root->Rotation() * Vec3(0, 0, 1), IsNear(Vec3(0, 0, 1)));

    for (const auto enable : {&VrCameraManager::EnableGyroMode, &VrCameraManager::EnableVrMode}) {
        ((*manager).*enable)();
        head->SetLocalRotation(Rotations::FromEuler({0, -40, 0}));
        manager->ResetAngle();
        EXPECT_THAT(gaze(), IsNear(Vec3(-0.6f, 0, -0.8f)));
        EXPECT_THAT(root->Rotation() * Vec3(0, 0, 1), testing::Not(IsNear(Vec3(0, 0, 1))));
        EXPECT_EQ(manager->GetVrEngineCamera()[0], rig->FindComponent<Camera>("root/rotator/head/left"));
        root->SetRotation({});
    }
}

// A song's standing points, turned half round with the stage: a marker on each point faces the middle, and
// the viewer starts on "pos00", whose marker is hidden under her; without one she stays where the scene put
// her.
using TeleporterManagerTest = WidgetTest;

TEST_F(TeleporterManagerTest, PointsAreTurnedHalfRoundAndTheViewerStartsOnTheFirst) {
    const struct {
        const char* points;
        Vec3 viewer;
    } cases[] = {
        {R"(<Object name="pos01" pos="1 0 1"/><Object name="pos00" pos="0 0 2"/>)", {0, 0, -2}},
        {R"(<Object name="pos01" pos="1 0 1"/>)", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const Ref<SceneObject> world =
            Build(R"(<Layout namespace="vr"><Use file="Layouts/Vr/pieces.xml"/><Object>
            <VrRig/>
            <TeleporterManager name="teleporters" teleporter="marker" cameraMngr="vrRig/rig"/>
            <Teleporter name="marker" active="false" teleportNode="." meshNode="ring"><Object name="ring"/></Teleporter>
          </Object></Layout>)");
        const Ref<TeleporterManager> teleporters = world->FindComponent<TeleporterManager>("teleporters");
        teleporters->Create(
            ParseLayout(string("<Object>") + c.points + "</Object>")->BuildDetached().front());
        const Ref<VrCameraManager> rig = world->FindComponent<VrCameraManager>("vrRig/rig");
        EXPECT_THAT(rig->CameraRoot()->Position(), IsNear(c.viewer));

        const auto markers = teleporters->GetComponentsInChildren<Teleporter>(true);
        ASSERT_EQ(markers.size(), c.viewer.z == 0 ? 1u : 2u);
        const Ref<Teleporter>& side = markers.front(); // on pos01, at (-1, 0, -1) once turned
        EXPECT_THAT(side->Position(), IsNear(Vec3(-1, 0, -1)));
        EXPECT_TRUE(side->IsActiveInHierarchy());
        EXPECT_THAT(side->ForwardAxis(), IsNear(glm::normalize(Vec3(1, 0, 1)))) << "facing the middle";
        const Ref<Teleporter>& current = rig->Gazer()->CurrentTeleporter();
        if (c.viewer.z == 0) {
            EXPECT_FALSE(current);
        } else {
            ASSERT_EQ(current, markers.back());
            EXPECT_FALSE(current->GetSceneObject()->IsActiveSelf()) << "hidden under the viewer";
        }
        world->DestroyImmediate();
    }
}

class SwipeTest : public SceneTest {
protected:
    ~SwipeTest() override { *Held<MngGameSettingData>() = {}; }
};

TEST_F(SwipeTest, ASwipeTurnsByRealTimeWrapsThePitchAndStopsItAt89) {
    // At 5 degrees per pixel per second, a frame of 1/60 s turns 1 degree for every 12 pixels.
    struct Case {
        Vec3 from;
        Vec2 swipe;
        bool reverseVertical, reverseHorizontal;
        float timeScale;
        Vec3 to;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 12}, false, false, 1, {1, 0, 0}},
        {{350, 0, 0}, {0, 60}, false, false, 1, {-5, 0, 0}}, // 350 is read as -10
        {{80, 0, 0}, {0, 240}, false, false, 1, {89, 0, 0}}, // 100 stops at 89
        {{-80, 0, 0}, {0, -240}, false, false, 1, {-89, 0, 0}},
        {{0, 0, 0}, {0, 12}, true, false, 1, {-1, 0, 0}},
        {{0, 30, 0}, {24, 0}, false, false, 1, {0, 28, 0}},
        {{0, 30, 0}, {24, 0}, false, true, 1, {0, 32, 0}},
        {{0, 0, 0}, {0, 12}, false, false, 0.5f, {1, 0, 0}},  // the game's slow motion does not slow the head
        {{10, 20, 0}, {0, 12}, false, false, 0, {10, 20, 0}}, // nothing while time stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << " by " << c.swipe.y
                                        << " at scale " << c.timeScale);
        const Ref<SceneObject> rig =
            Build(R"(<Layout namespace="vr"><VrSwipeController rotator="."/></Layout>)");
        Held<MngGameSettingData>()->m_isReverseCameraVertical = c.reverseVertical;
        Held<MngGameSettingData>()->m_isReverseCameraHorizontal = c.reverseHorizontal;
        Time::SetTimeScale(c.timeScale);
        StepFrames();
        rig->SetLocalRotation(Rotations::FromEuler(c.from));
        rig->GetComponent<VrSwipeController>()->Rotate(c.swipe);
        const Vec3 forward = rig->LocalRotation() * Vec3(0, 0, 1);
        EXPECT_THAT(forward, IsNear(Rotations::FromEuler(c.to) * Vec3(0, 0, 1)));
        EXPECT_THAT(rig->LocalRotation() * Vec3(1, 0, 0), IsNear(Rotations::FromEuler(c.to) * Vec3(1, 0, 0)));
        rig->Destroy();
        Time::SetTimeScale(1);
    }
}

TEST(VrGyroController, PutsAQuarterTurnAboutXInFrontOfTheReading) {
    // The identity reading turns the rig's up into its forward.
    EXPECT_THAT(VrGyroController::INITIAL_ROTATION * Vec3(0, 1, 0), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(VrGyroController::INITIAL_ROTATION * Vec3(0, 0, 1), IsNear(Vec3(0, -1, 0)));
    EXPECT_FALSE(VrGyroController::IsReverseAxis());
}

class GyroTest : public SceneTest {};

TEST_F(GyroTest, TheHeadFollowsTheSensorOnceItSaysItIsReady) {
    const Ref<SceneObject> rig = Build(
        R"(<Layout namespace="vr"><Object name="rig" with="vr.VrGyroController" VrGyroController.rotator="."/></Layout>)");
    const Ref<SceneNode> head = rig;
    head->SetLocalRotation(Rotations::FromEuler({0, 10, 0}));
    EXPECT_FALSE(rig->GetComponent<SensorManager>()->IsValid());
    rig->GetComponent<VrGyroController>()->UpdateRotation();
    EXPECT_THAT(head->LocalRotation() * Vec3(0, 0, 1),
                IsNear(Rotations::FromEuler({0, 10, 0}) * Vec3(0, 0, 1)));

    // The desktop's sensor is the mouse: the window's centre looks straight ahead, a quarter of the width to
    // the right turns the head 45 degrees.
    StepFrames(2);
    ASSERT_TRUE(rig->GetComponent<SensorManager>()->IsValid());
    EXPECT_THAT(head->LocalRotation() * Vec3(0, 0, 1), IsNear(Vec3(0, 0, 1)));
    const Vec2 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    Input::PostHover(centre + Vec2(Screen::Width() * 0.25f, 0));
    StepFrames(2);
    EXPECT_THAT(head->LocalRotation() * Vec3(0, 0, 1),
                IsNear(Rotations::FromEuler({0, 45, 0}) * Vec3(0, 0, 1)));
    Input::PostHover(std::nullopt);
    rig->Destroy();
    StepFrames();
}

} // namespace
} // namespace kelm::vr
