#include "core/names/animator_names.h"
#include "live_kit/stage/camera_animator.h"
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
    Frame::Step(0.5f, false);
    EXPECT_TRUE(rig->IsPlaying());
    EXPECT_EQ(rig->GetLength(), 2);
    EXPECT_EQ(rig->GetTime(), 0.5f);
    EXPECT_THAT(camera->Position(), IsNear(Vec3(1, 1, -5)));
    EXPECT_THAT(camera->EulerAngles(), IsNear(Vec3(0, 90, 0)));
    EXPECT_NEAR(camera->FieldOfView(), 58.7155f, 1e-3f) << "90 degrees across a 16:9 screen";
    EXPECT_EQ(camera->NearClip(), 0.1f);
    EXPECT_EQ(camera->FarClip(), 200);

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
    Frame::Step(0.125f, false);
    EXPECT_EQ(CameraX(), 1.75f);

    rig->Stop();
    Frame::Step(0.125f, false);
    EXPECT_EQ(CameraX(), 1.75f) << "stopped";
    Play(0.5f);
    Frame::Step(0.25f, false);
    EXPECT_EQ(CameraX(), 1.5f);
    Frame::Step(2, false);
    EXPECT_EQ(ends, 0) << "Stop forgot the end of the first play";
}

TEST_F(CameraAnimatorTest, OnlyWhatIsSetIsMovedAndTheEndCallbackCanBeGivenApart) {
    rig->SetCameraTransform(nullptr);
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

} // namespace
} // namespace kelm
