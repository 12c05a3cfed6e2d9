/*
 * Plays a short scripted shot through a camera rig and checks, frame by frame, what reaches the
 * camera. The shot's tracks move the rig's marker objects, and the rig turns those into the
 * camera's position, angles and field of view. Both fixtures register the shot as an asset, build
 * a scene from layout text and hand the loaded controller to the rig; the second adds idols and
 * extra markers, which drive the rig's scale and the blur settings.
 */
#include "core/names/animator_names.h"
#include "live_kit/stage/camera_animator.h"
#include "model3d/graphics/locator.h"
#include "model3d/graphics/post_effect_camera.h"
#include "model3d/idol/idol_model.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

/// A two-second shot that dollies along x, looking along +x, at 90 degrees across; from 1 s on, the latch
/// holds it.
constexpr string_view SHOT = R"(<Controller>
  <State name="Main" length="2">
    <Behaviour type="AnimatorCallback"/>
    <Track target="CameraPosition" x="0: 0, 2: 4" y="1" z="-5"/>
    <Track target="UpPosition" x="0: 0, 2: 4" y="3" z="-5"/>
    <Track target="LookAtPosition" x="0: 5, 2: 9" y="1" z="-5"/>
    <Track target="ViewAngle" x="-0.9"/>
    <Track target="Latch" x="0: 0, 1: 0.01 Step"/>
    <Transition to="End"/>
  </State>
  <State name="End"/>
</Controller>)";

struct CameraAnimatorTest : SceneTest {
    CameraAnimatorTest() {
        AddAsset("shot.xml", string(SHOT));
        const Ref<SceneObject> root = Build(R"(<Object>
            <Camera name="camera"/>
            <CameraAnimator name="rig" with="Animator" camera="camera" cameraTransform="camera">
              <Repeat each="CameraPosition, UpPosition, LookAtPosition, ViewAngle, Latch"><Object name="$item"/></Repeat>
            </CameraAnimator>
          </Object>)");
        camera = root->FindComponent<Camera>("camera");
        rig = root->FindComponent<CameraAnimator>("rig");
        rig->SetAnimation(Assets::Load<AnimatorController>("shot.xml"));
    }

    /// A play takes effect at the next evaluation, in a frame of its own.
    void Play(float startTime = 0, Action<> onEnded = {}) {
        rig->Play(AnimatorHash::MainState, startTime, std::move(onEnded));
        // A step of no length lets the play take hold without using up any of the shot, so the
        // times in the tests count from startTime exactly.
        Frame::Step(0, false);
    }
    float CameraX() const { return camera->GetPositionX(); }

    Ref<Camera> camera;
    Ref<CameraAnimator> rig;
    int ends = 0;
};

TEST_F(CameraAnimatorTest, TheCameraFollowsTheRigUntilTheLatchHoldsTheShot) {
    EXPECT_EQ(rig->GetTime(), 0) << "not in the main state yet";
    Play(0, [this] { ++ends; });
    // A quarter of the shot: x has gone 4 * 0.5 / 2 = 1, while the look-at marker is at 6, so the
    // camera faces along +x, which is a yaw of 90.
    Frame::Step(0.5f, false);
    EXPECT_TRUE(rig->IsPlaying());
    EXPECT_EQ(rig->GetLength(), 2);
    EXPECT_EQ(rig->GetTime(), 0.5f);
    EXPECT_THAT(camera->Position(), IsNear(Vec3(1, 1, -5)));
    EXPECT_THAT(camera->EulerAngles(), IsNear(Vec3(0, 90, 0)));
    // A view angle marker at -0.9 stands for 90 degrees across, and the camera takes the angle
    // from top to bottom: 2 * atan(tan(45) * 9 / 16) is about 58.7155.
    EXPECT_NEAR(camera->FieldOfView(), 58.7155f, 1e-3f) << "90 degrees across a 16:9 screen";
    EXPECT_EQ(camera->NearClip(), 0.1f);
    EXPECT_EQ(camera->FarClip(), 200);

    // One step crosses the latch key at 1 s. Unlatched, the camera would be at 3 by now; it keeps
    // the 1 of the last frame before the latch, not the 2 of the moment it was set.
    Frame::Step(1, false);
    EXPECT_EQ(rig->GetTime(), 1.5f);
    EXPECT_EQ(CameraX(), 1) << "the latch holds the shot while the animation plays on";
    Frame::Step(1, false);
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_EQ(rig->GetTime(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(CameraAnimatorTest, UpdatesCanBeSwitchedOffAndPlayOrEnableUpdateSwitchesThemOn) {
    EXPECT_EQ(rig->GetAnimation(), Assets::Load<AnimatorController>("shot.xml"));
    Play(0, [this] { ++ends; });
    Frame::Step(0.5f, false);
    rig->DisableUpdate();
    Frame::Step(0.25f, false);
    EXPECT_EQ(CameraX(), 1);
    rig->EnableUpdate();
    // The shot ran on while updates were off: 0.5 + 0.25 + 0.125 is 0.875 s, so the camera catches
    // up with x = 1.75 at once.
    Frame::Step(0.125f, false);
    EXPECT_EQ(CameraX(), 1.75f);

    rig->Stop();
    Frame::Step(0.125f, false);
    EXPECT_EQ(CameraX(), 1.75f) << "stopped";
    // Updates come back without a call to EnableUpdate, and the start time counts: 0.5 + 0.25 s
    // puts x at 1.5.
    Play(0.5f);
    Frame::Step(0.25f, false);
    EXPECT_EQ(CameraX(), 1.5f);
    Frame::Step(2, false);
    EXPECT_EQ(ends, 0) << "Stop forgot the end of the first play";
}

TEST_F(CameraAnimatorTest, OnlyWhatIsSetIsMovedAndTheEndCallbackCanBeGivenApart) {
    rig->SetCameraTransform(nullptr);
    // Given apart from Play, this callback outlives the empty one that Play passes next, so the
    // end still adds 10.
    rig->SetAnimationEndCallback([this] { ends += 10; });
    Play();
    Frame::Step(0.5f, false);
    EXPECT_EQ(CameraX(), 0) << "no transform to move";
    EXPECT_NEAR(camera->FieldOfView(), 58.7155f, 1e-3f);

    const Ref<Transform> stand = camera->GetComponent<Transform>();
    rig->SetCameraTransform(stand);
    rig->SetCamera(nullptr);
    camera->SetFieldOfView(30);
    Frame::Step(0.25f, false);
    EXPECT_EQ(rig->GetCameraTransform(), stand);
    EXPECT_EQ(CameraX(), 1.5f);
    EXPECT_EQ(camera->FieldOfView(), 30) << "no camera to set";
    Frame::Step(2, false);
    EXPECT_EQ(ends, 10);
}

/// A live's rig over two idols, whose height markers stand at x 1 unless moved.
struct LiveCameraAnimatorTest : SceneTest {
    LiveCameraAnimatorTest() {
        AddAsset("shot.xml", string(SHOT));
        const Ref<SceneObject> root = Build(R"(<Object>
            <Camera name="camera" with="PostEffectCamera"/>
            <LiveCameraAnimator name="rig" with="Animator" postEffectCamera="camera">
              <Repeat each="CameraPosition, UpPosition, LookAtPosition, ViewAngle, Latch"><Object name="$item"/></Repeat>
              <Object name="height0" x="1"/><Object name="height1" x="1"/><Object name="dof"/>
            </LiveCameraAnimator>
          </Object>)");
        rig = root->FindComponent<LiveCameraAnimator>("rig");
        rig->SetHeightOffsetLocatorList({rig->Find("height0"), rig->Find("height1")});
        rig->SetAnimation(Assets::Load<AnimatorController>("shot.xml"));
        for (const float scale : {0.9f, 1.1f}) {
            idols.push_back(SceneObject::Create("Idol")->AddComponent<IdolModel>());
            idols.back()->SetBodyScale(Vec3(scale));
            // Only her scale matters here: a model with no rig built takes no part in the frames.
            idols.back()->SetEnabled(false);
        }
        camera = root->FindComponent<PostEffectCamera>("camera");
    }

    // Plays the shot from its start before each measurement, so the latch at 1 s is not reached,
    // and gives the rig's height scale after 0.1 s.
    float ScaleAfterAFrame() {
        rig->Play(AnimatorHash::MainState, 0, {});
        Frame::Step(0, false);
        Frame::Step(0.1f, false);
        return rig->LocalScale().y;
    }

    Ref<LiveCameraAnimator> rig;
    Ref<PostEffectCamera> camera;
    List<Ref<IdolModel>> idols;
};

TEST_F(LiveCameraAnimatorTest, TheRigGrowsWithTheIdolsThatItsMarkersFrame) {
    rig->SetLocalScale(1, 2, 1);
    EXPECT_EQ(ScaleAfterAFrame(), 2) << "no idols yet: the rig keeps its scale";
    rig->SetIdolModels(idols);
    EXPECT_FLOAT_EQ(ScaleAfterAFrame(), 1.0f) << "the mean of 0.9 and 1.1";
    // A marker at 0 takes its idol out of the mean, which leaves the first one's 0.9.
    rig->Find("height1")->SetLocalPositionX(0);
    EXPECT_FLOAT_EQ(ScaleAfterAFrame(), 0.9f);
    rig->SetAppealIdolModel(idols[1]);
    EXPECT_FLOAT_EQ(ScaleAfterAFrame(), 1.1f) << "the appeal's idol alone, while the first marker frames";
    // With no marker framing, neither the line-up nor the appeal's idol counts, and the scale goes
    // back to 1 instead of staying at 1.1.
    rig->Find("height0")->SetLocalPositionX(0);
    EXPECT_FLOAT_EQ(ScaleAfterAFrame(), 1);
    EXPECT_EQ(rig->LocalScale().x, 1);
}

TEST_F(LiveCameraAnimatorTest, TheDepthOfFieldMarkerSetsTheBokehPower) {
    const Ref<Transform> dof = rig->Find("dof");
    rig->SetDofParamLocator(dof);
    rig->SetupLocator();
    rig->SetupLocator();
    EXPECT_EQ(dof->GetComponents<Locator>().Count(), 2) << "one for each call";
    dof->SetLocalPosition(Vec3(0.001f, 0, 0)); // no blur mode asked for, which needs the shaders
    Frame::Step(0.1f, false);
    EXPECT_FLOAT_EQ(camera->GetDofSettings().m_bokehPower, -10);
}

} // namespace
} // namespace kelm
