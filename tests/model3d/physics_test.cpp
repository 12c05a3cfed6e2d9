/*
 * Builds small scenes from markup, moves one of their objects, steps frames and checks where the
 * driven objects end up. It covers spring chains with their colliders and profiler rows,
 * two-segment limbs reaching for a target, skirt panels pushed round a hinge by knees, and shadows
 * that fade with a foot's height. State carries over from step to step within a test, so the order
 * of moves and frames is part of what is checked. Expected values come from simple geometry in
 * local frames, and exact comparisons are used where a pose must return fully to rest.
 */
#include "core/kelm_utils.h"
#include "model3d/idol/idol_details.h"
#include "model3d/physics/limb_ik.h"
#include "model3d/physics/plane_skirt.h"
#include "model3d/physics/spring_manager.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

// A chain hanging straight down from the root: lower rests at y = -0.2 and tip at -0.2 - 0.2 =
// -0.4. Both bones name the ball as their collider, but at x = 9 it is far out of their reach
// until a test moves it.
class Springs : public SceneTest {
protected:
    const Ref<SceneObject> root = Build(R"(<SpringManager springBones="upper lower">
        <SpringBone name="upper" child="lower" boneAxis="0 -1 0" stiffnessForce="0.01" colliders="ball">
          <SpringBone name="lower" y="-0.2" child="tip" boneAxis="0 -1 0" stiffnessForce="0.01" colliders="ball">
            <Object name="tip" y="-0.2"/>
          </SpringBone>
        </SpringBone>
        <SpringCollider name="ball" x="9" radius="0.1"/>
    </SpringManager>)");
    // Members are initialised in the order of their declaration, so root has to stay above these
    // lookups.
    const Ref<SceneObject> lower = root->FindDeep("lower"), tip = root->FindDeep("tip"),
                           ball = root->FindDeep("ball");
};

TEST_F(Springs, LagBehindKeepTheirLengthAndSettle) {
    StepFrames();
    root->SetLocalPositionX(0.1f);
    StepFrames();
    // A tip that followed the root rigidly would already be at x = 0.1. Less than 0.05 means it
    // has covered under half of the way.
    EXPECT_LT(tip->GetPositionX(), 0.05f);
    for (int frame = 0; frame < 200; ++frame) {
        StepFrames();
        // Checked after every frame and not just at the end, since a bone that stretches in
        // mid-swing could still settle at the right length.
        ASSERT_NEAR(glm::distance(lower->Position(), tip->Position()), 0.2f, 1e-4f);
    }
    EXPECT_THAT(tip->Position(), IsNear(Vec3(0.1f, -0.4f, 0)));
}

TEST_F(Springs, StayOutsideColliders) {
    StepFrames();
    // The ball comes from the right at the height of the resting tip, in steps of 0.005, small
    // against its radius of 0.1. The limit of 0.125 is larger than that radius, so the tip must
    // keep a margin to the surface.
    for (float x = 0.3f; x > 0.02f; x -= 0.005f) {
        ball->SetLocalPosition(x, -0.4f, 0);
        StepFrames();
        ASSERT_GT(glm::distance(tip->Position(), ball->Position()), 0.125f) << "ball at " << x;
    }
    // The ball stops near x = 0.02, beyond which the tip must have been pushed to the left. The
    // bound is a little looser than the full distance because the tip also rises as it swings.
    EXPECT_LT(tip->GetPositionX(), -0.08f);
}

TEST_F(Springs, StandStillInAPauseAndLoseTheirSwingAtAReset) {
    StepFrames();
    Time::SetTimeScale(0);
    root->SetLocalPositionX(0.1f);
    StepFrames(2);
    // With no time passing, the chain is carried along with the root without any lag, so the tip
    // is at its rest offset from the new position.
    EXPECT_THAT(tip->Position(), IsNear(Vec3(0.1f, -0.4f, 0)));

    const auto manager = root->GetComponent<SpringManager>();
    // Unscaled time runs on although the time scale is still 0. The tip then falls back below 0.05
    // although the pause showed it at 0.1, so the springs go on from where they were before the
    // root moved.
    manager->SetEnableUnscaledDeltaTime(true);
    StepFrames();
    EXPECT_LT(tip->GetPositionX(), 0.05f);
    // The reset takes the lag away: with time still running, the next frame shows the rest pose
    // and not a further part of the swing.
    manager->ResetPosture();
    StepFrames();
    EXPECT_THAT(tip->Position(), IsNear(Vec3(0.1f, -0.4f, 0)));
}

TEST_F(Springs, ScaleTheirCollidersAndReportTheirTime) {
    const auto collider = ball->GetComponent<SpringCollider>();
    collider->SetScale(2);
    EXPECT_FLOAT_EQ(collider->GetRadius(), 0.2f);
    // The setter takes the radius before scaling: 0.05 * 2 gives 0.1 from GetRadius, while
    // GetNonScalingRadius returns the 0.05 unchanged.
    collider->SetRadius(0.05f);
    EXPECT_FLOAT_EQ(collider->GetRadius(), 0.1f);
    EXPECT_FLOAT_EQ(collider->GetNonScalingRadius(), 0.05f);

    const auto manager = root->GetComponent<SpringManager>();
    manager->SetName("Hair");
    List<std::pair<float, string>> rows;
    // The handler hands the entering manager a callback that collects its rows. Until
    // EnteryProfiler has raised this event the manager has nowhere to report to, which is why the
    // update before it must leave rows empty.
    const EventToken entered = SpringManager::OnEntered += [&](SpringManager& entering) {
        entering.SetProfileData([&](float rate, const string& text) { rows.emplace_back(rate, text); });
    };
    manager->UpdateProfiler(0.0015f);
    EXPECT_TRUE(rows.empty()) << "no row before it is entered";
    manager->EnteryProfiler();
    const float frameRate = static_cast<float>(KelmUtils::TargetFrameRate());
    // Times are in seconds and shown as milliseconds, padded to two digits before the point and
    // rounded to three after it: 0.0123456 s is 12.3456 ms, shown as 12.346.
    for (const auto& [time, text] : {std::pair(0.0015f, "Hair 01.500ms"), {0.0123456f, "Hair 12.346ms"}}) {
        rows.clear();
        manager->UpdateProfiler(time);
        ASSERT_EQ(rows.size(), 1u);
        // The number is the share of one frame that was used. At 60 frames per second, 0.0015 s
        // would give 0.09.
        EXPECT_FLOAT_EQ(rows[0].first, time * frameRate);
        EXPECT_EQ(rows[0].second, text);
    }
    SpringManager::OnEntered.Remove(entered);
}

using SpringManagers = SceneTest;

TEST_F(SpringManagers, AreMadeOfTheUnbranchedChainsOrNotAtAll) {
    const auto root = Build(R"(<Object>
        <SpringBone name="a" child="b"><SpringBone name="b" child="c">
            <SpringBone name="c" child="d"><Object name="d"/><Object name="e"/></SpringBone>
        </SpringBone></SpringBone>
    </Object>)");
    SpringManager::AddComponentAutomatically(root);
    const auto manager = root->GetComponent<SpringManager>();
    ASSERT_TRUE(manager);
    List<string> names;
    for (const Ref<SpringBone>& bone : manager->GetSpringBones()) names.push_back(string(bone->Name()));
    EXPECT_THAT(names, testing::ElementsAre("a", "b")) << "it stops before the bone with two children";
    EXPECT_EQ(manager->ProfilePriority(), 40);

    const auto unlinked = Build(R"(<Object>
        <SpringBone name="a" child="b"><SpringBone name="b"><Object name="c"/></SpringBone></SpringBone>
    </Object>)");
    // Here b has an object below it but names no child. The valid link from a to b is not enough
    // for a shorter chain: no manager is added.
    SpringManager::AddComponentAutomatically(unlinked);
    EXPECT_FALSE(unlinked->GetComponent<SpringManager>()) << "a bone without its child link changes nothing";
}

using Limbs = SceneTest;

TEST_F(Limbs, ReachTheirTargetWithTheElbowTowardsItsGoal) {
    const auto root = Build(R"(<LimbIK positionWeight="1" rotationWeight="1" rot="20 50 0" scale="1.1">
        <Object name="upper"><Object name="lower" x="0.3"><Object name="end" x="0.4"/></Object></Object>
        <Object name="target" pos="0 0 0.5" rot="0 0 40"/>
        <Object name="bendGoal" y="-1"/>
    </LimbIK>)");
    const auto hand = root->FindDeep("end"), target = root->FindDeep("target");
    StepFrames();
    EXPECT_THAT(hand->Position(), IsNear(target->Position()));
    EXPECT_THAT(hand->UpAxis(), IsNear(target->UpAxis()));
    // Segments of 0.3 and 0.4 with the target at 0.5 make a right angle at the elbow. It lies 0.3
    // * 0.3 / 0.5 = 0.18 along the line to the target and 0.3 * 0.4 / 0.5 = 0.24 off it, on the
    // bend goal's side, -y. Measuring in the root's frame takes out its rotation and its scale of
    // 1.1.
    EXPECT_THAT(root->InverseTransformPoint(root->FindDeep("lower")->Position()),
                IsNear(Vec3(0, -0.24f, 0.18f)));

    target->SetLocalPosition(0, 5, 0);
    StepFrames();
    // The limb is only 0.3 + 0.4 = 0.7 long, so it stretches out straight towards the target at y
    // = 5.
    EXPECT_THAT(root->InverseTransformPoint(hand->Position()), IsNear(Vec3(0, 0.7f, 0))) << "out of reach";

    root->GetComponent<LimbIK>()->positionWeight = 0.5f;
    target->SetLocalPosition(0.4f, 0.1f, 0);
    StepFrames();
    // Half weight goes halfway from where the last frame left the hand, (0, 0.7, 0), to the target
    // at (0.4, 0.1, 0). This result therefore depends on the out-of-reach step before it.
    EXPECT_THAT(root->InverseTransformPoint(hand->Position()), IsNear(Vec3(0.2f, 0.4f, 0)));
}

using SkirtPanels = SceneTest;

TEST_F(SkirtPanels, FollowTheFarthestKneeAndFallBack) {
    const auto root = Build(R"(<Object>
        <PlaneSkirt length="1" inside.width="0.2" outside.width="0.2" inside.widthCorrect="0.2"
                    outside.widthCorrect="0.2" kneeRadius="0.1" knees="a b"/>
        <Object name="a" pos="-0.5 0"/><Object name="b"/>
    </Object>)");
    const auto panel = root->Find("PlaneSkirt"), knee = root->Find("b");
    // Half a second is longer than the fall from 45 degrees back to rest takes, so a reading does
    // not depend on the angle before it.
    const auto angleWithKneeAt = [&](const Vec3& position) {
        knee->SetLocalPosition(position);
        StepSeconds(0.5f);
        return panel->GetLocalEulerAngleZ();
    };
    // The knee's lowest point is (-0.5, -0.4 - 0.1), as far below the hinge as it is out along the
    // panel, hence 45 degrees. Knee a, with its lowest point at y = -0.1, pushes less and does not
    // count.
    EXPECT_NEAR(angleWithKneeAt({-0.5f, -0.4f, 0}), 45, 0.5f);
    // The half width is 0.1 and the band 0.2 wide, so the push ends at 0.3. At 0.2 the weight is
    // (0.3 - 0.2) / 0.2 = 0.5.
    EXPECT_NEAR(angleWithKneeAt({-0.5f, -0.4f, 0.2f}), 22.5f, 0.5f) << "halfway through the fade band";
    // Knee a has to be lifted away too, or its smaller push would keep the panel from falling back
    // to 0.
    root->Find("a")->SetLocalPositionY(1);
    EXPECT_EQ(angleWithKneeAt({-0.5f, -0.4f, 0.31f}), 0);
}

TEST_F(SkirtPanels, IgnoreKneesOnThePlateOrPastTheirReachAndComeToRest) {
    const auto root = Build(R"(<Object>
        <PlaneSkirt length="1" inside.width="0.2" outside.width="0.2" kneeRadius="0.1" knees="b"/>
        <Object name="b"/>
    </Object>)");
    const auto panel = root->Find("PlaneSkirt"), knee = root->Find("b");
    const auto angleWithKneeAt = [&](const Vec3& position, float seconds = 0.5f) {
        knee->SetLocalPosition(position);
        StepSeconds(seconds);
        return panel->GetLocalEulerAngleZ();
    };
    EXPECT_EQ(angleWithKneeAt({-0.5f, 0.1f, 0}), 0) << "the knee's lowest point on the plate";
    EXPECT_NEAR(angleWithKneeAt({-0.5f, -0.4f, 0}), 45, 0.5f);
    // Back from 45 degrees within the square root of 2 * 45 / 1500 seconds, about 0.245.
    EXPECT_GT(angleWithKneeAt({0, 5, 0}, 0.1f), 0);
    // Together with the 0.1 s above, 0.3 s have passed, more than the return needs. The angle must
    // stop at exactly 0 and not overshoot.
    EXPECT_EQ(angleWithKneeAt({0, 5, 0}, 0.2f), 0);
    EXPECT_EQ(panel->LocalRotation(), Quat());

    panel->GetComponent<PlaneSkirt>()->m_moveAngle = 30;
    // The push of 45 degrees is ignored as a whole, not cut down to the limit of 30.
    EXPECT_EQ(angleWithKneeAt({-0.5f, -0.4f, 0}), 0) << "a push of more than the largest angle";
}

// The weight of a push by the knee's sideways distance e from the centre line: full up to the half width h,
// fading over the band c beyond it, none from e = h + c on. The numbers are exact in binary.
TEST_F(SkirtPanels, WeighThePushByTheKneesSidewaysDistance) {
    struct Case {
        float band, z, angle;
        const char* what;
    } cases[] = {
        {0.25f, 0.25f, 45, "at the half width"},
        {0.25f, 0.375f, 22.5f, "halfway through the band"},
        {0.25f, 0.5f, 0, "at the band's outer edge"},
        {0, 0.375f, 0, "no band"},
        {-0.25f, 0.375f, 45, "a negative band clamps to no fading"},
    };
    for (const Case& c : cases) {
        // The knee's lowest point is (-0.5, -0.375 - 0.125), a full push of 45 degrees. With h =
        // 0.25, the weight (h + c - e) / c is 0.5 halfway through the band; for the negative band
        // it is -0.375 / -0.25 = 1.5, which clamps to 1. A new scene for every case keeps the
        // angle of the last one out.
        const auto root = Build(fmt::format(R"(<Object>
            <PlaneSkirt length="1" inside.width="0.5" outside.width="0.5" inside.widthCorrect="{0}"
                        outside.widthCorrect="{0}" kneeRadius="0.125" knees="b"/>
            <Object name="b" pos="-0.5 -0.375 {1}"/>
        </Object>)",
                                            c.band, c.z));
        StepFrames();
        EXPECT_NEAR(root->Find("PlaneSkirt")->GetLocalEulerAngleZ(), c.angle, 0.01f) << c.what;
        root->DestroySceneObject();
    }
}

// A knee whose lowest point lies on the hinge axis, below a plate lifted above the hinge, is at angle 0 to
// the plate's direction: even a panel that follows a push of 180 degrees stays at rest.
TEST_F(SkirtPanels, StayAtRestForAKneeOnTheHingeAxis) {
    const auto root = Build(R"(<Object>
        <PlaneSkirt length="1" inside.width="1" outside.width="1" offsetY="0.25" moveAngle="180"
                    kneeRadius="0.25" knees="b"/>
        <Object name="b" pos="0 0.25 0"/>
    </Object>)");
    // The lowest point is at y = 0.25 - 0.25, exactly 0 in binary, so no rounding moves it off the
    // axis.
    StepFrames();
    EXPECT_EQ(root->Find("PlaneSkirt")->GetLocalEulerAngleZ(), 0);
}

// Frames of 1/60 s; the return speed grows by 1500 / 60 = 25 degrees per second each frame once nothing
// pushes, so after n frames the panel has come back 25 * (1 + ... + (n - 1)) / 60 degrees.
TEST_F(SkirtPanels, SpeedUpOnTheirWayBackAndStartAgainAfterANewPush) {
    const auto root = Build(R"(<Object>
        <PlaneSkirt length="1" inside.width="0.2" outside.width="0.2" inside.widthCorrect="0.2"
                    outside.widthCorrect="0.2" kneeRadius="0.1" knees="b"/>
        <Object name="b" pos="-0.5 -0.4 0"/>
    </Object>)");
    const auto panel = root->Find("PlaneSkirt"), knee = root->Find("b");
    StepFrames();
    ASSERT_NEAR(panel->GetLocalEulerAngleZ(), 45, 0.01f);
    knee->SetLocalPositionY(5);
    // The first of these frames only builds up speed, so six frames bring the panel back 25 * 15 /
    // 60 = 6.25 degrees. Twelve bring it back 27.5, to 17.5.
    StepFrames(6);
    EXPECT_NEAR(panel->GetLocalEulerAngleZ(), 45 - 25 * 15 / 60.f, 0.01f);
    StepFrames(6);
    EXPECT_NEAR(panel->GetLocalEulerAngleZ(), 45 - 25 * 66 / 60.f, 0.01f);

    // Pushed again for one frame from 17.5 to 22.5 degrees: the return starts over from standstill.
    knee->SetLocalPosition(-0.5f, -0.4f, 0.2f);
    StepFrames();
    ASSERT_NEAR(panel->GetLocalEulerAngleZ(), 22.5f, 0.01f);
    knee->SetLocalPositionY(5);
    StepFrames(10);
    EXPECT_NEAR(panel->GetLocalEulerAngleZ(), 22.5f - 25 * 45 / 60.f, 0.01f);
    // An eleventh frame would make it 25 * 55 / 60 = 22.9 degrees, more than the 22.5 there are,
    // so the panel stops at 0.
    StepFrames();
    EXPECT_EQ(panel->GetLocalEulerAngleZ(), 0);
}

// With the plate below its hinge, the push is measured from the plate along the normal of its direction. The
// panel works in its own frame, so a turned parent changes nothing, and the hem swings away from the knee.
TEST_F(SkirtPanels, MeasureThePushFromAPlateBelowTheHingeInTheirOwnFrame) {
    for (const char* turn : {"0 0 0", "0 90 0", "30 -60 20"}) {
        const auto root = Build(fmt::format(R"(<Object rot="{}">
            <PlaneSkirt length="1" inside.width="2" outside.width="2" offsetY="0.1" knees="b"/>
            <Object name="b" pos="-0.5 -0.32 0"/>
        </Object>)",
                                            turn));
        StepSeconds(0.1f);
        const auto panel = root->Find("PlaneSkirt");
        // The knee's lowest point is (-0.5, -0.4); 0.1 off along the normal, (-0.4375, -0.4781).
        EXPECT_NEAR(panel->GetLocalEulerAngleZ(), 47.54f, 0.05f) << turn;
        // The hem is the panel's end at its length of 1. Its height is -sin(47.54 degrees) =
        // -0.738, and the minus sign shows that it swings down, which the angle alone does not.
        const Vec3 hem = root->InverseTransformPoint(panel->TransformPoint({-1, 0, 0}));
        EXPECT_NEAR(hem.y, -0.738f, 0.002f) << turn;
        root->DestroySceneObject();
    }
}

using FootShadows = SceneTest;

TEST_F(FootShadows, FadeAsTheFootRisesAndLieOnTheGroundUnderIt) {
    const Ref<SceneObject> shadow = Build(R"(<MeshRenderer with="FootShadow"/>)");
    const Ref<SceneObject> foot = SceneObject::Create("Foot");
    shadow->GetComponent<FootShadow>()->SetTarget(foot->GetComponent<Transform>());
    // Fetched once before the first frame: later frames must change the colours in this same mesh.
    const Ptr<Mesh> mesh = shadow->GetComponent<MeshRenderer>()->SharedMesh();
    // The alpha is 1 at a height of 0.01 and falls to 0 over the next 0.5: at 0.26 it is 1 - 0.25
    // / 0.5 = 0.5. Higher up it stays at 0 and does not go negative.
    const std::pair<float, float> heights[] = {{0.01f, 1}, {0.26f, 0.5f}, {0.51f, 0}, {2, 0}};
    for (const auto& [height, alpha] : heights) {
        foot->SetPosition(Vec3(3, height, -2));
        StepFrames();
        EXPECT_NEAR(mesh->colors.front().a, alpha, 1e-5f) << height;
        EXPECT_THAT(shadow->Position(), IsNear(Vec3(3, 0.01f, -2)));
    }
}

TEST_F(FootShadows, FadeTheirOwnCopyOfTheMeshFromItsLoadedAlphas) {
    // Working on a copy keeps the colours set here out of the mesh that Quad() returns.
    const Ptr<Mesh> loaded = Mesh::Quad()->Copy();
    loaded->colors = {Color(1, 1, 1, 1), Color(0, 1, 0, 0.5f), Color(1, 1, 1, 0), Color(1, 0, 0, 0.8f)};
    const Ref<SceneObject> shadow = SceneObject::Create("Shadow");
    const Ref<MeshRenderer> renderer = shadow->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(loaded);
    // Added after the renderer has its mesh, so that the loaded alphas are there for it to start
    // from.
    shadow->AddComponent<FootShadow>();
    const Ref<SceneObject> foot = SceneObject::Create("Foot");
    shadow->GetComponent<FootShadow>()->SetTarget(foot->GetComponent<Transform>());
    foot->SetPosition(Vec3(0, 0.26f, 0));
    StepFrames();

    const Ptr<Mesh> shown = renderer->SharedMesh();
    ASSERT_NE(shown, loaded);
    // A height of 0.26 gives a fade of 0.5, which multiplies the loaded alphas: 0.8 becomes 0.4
    // and 0 stays 0. The colour turns black whatever it was.
    const float alphas[] = {0.5f, 0.25f, 0, 0.4f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(shown->colors[i].a, alphas[i], 1e-5f) << i;
        EXPECT_EQ(Vec3(shown->colors[i].r, shown->colors[i].g, shown->colors[i].b), Vec3(0)) << i;
    }
    EXPECT_EQ(loaded->colors[1], Color(0, 1, 0, 0.5f)) << "the loaded mesh is left as it was";
}

} // namespace
} // namespace kelm
