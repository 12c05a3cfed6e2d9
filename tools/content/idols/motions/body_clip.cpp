/*
 * Bakes the body of a take by sampling its script at even steps of a beat and recording each bone.
 * Legs are solved backwards from where the feet stand, after the pelvis has sunk far enough for
 * both to reach. Arms arrive as joint angles and are bent away from the body before they are
 * recorded. The Recorder tells channels apart by the order of calls, so what is recorded must not
 * depend on the frame.
 */
#include "idols/motions/clips.h"
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

using namespace Body;

// Counted in beats so that keys fall on the beat at any tempo; 120 beats a minute gives 24 frames
// a second.
constexpr int FRAMES_PER_BEAT = 12;
constexpr float THIGH = 0.85f - KNEE_HEIGHT;
constexpr float SHIN = KNEE_HEIGHT - ANKLE_HEIGHT;

/// What arms must stay out of, around the chest at rest.
struct Obstacle {
    // The middle and half-axes of an ellipsoid.
    Vec3 centre, radii;
};
const Obstacle OBSTACLES[] = {{{0, 1.475f, 0}, {0.165f, 0.175f, 0.155f}},  // head and hair
                              {{0, 1.13f, 0.015f}, {0.12f, 0.2f, 0.115f}}, // chest
                              {{0, 0.72f, 0}, {0.275f, 0.315f, 0.275f}}};  // skirt

Vec3 WayOut(Vec3 point) {
    Vec3 push;
    for (const auto& [centre, radii] : OBSTACLES) {
        // Distance in units of the radii, so 1 is the surface. At 0.5 the factor is 1, which
        // doubles the offset and lands on the surface. The floor of 0.2 holds the factor to 4 near
        // the centre, where it would otherwise grow without limit.
        const float depth = glm::length((point - centre) / radii);
        if (depth < 1) push += (point - centre) * (1 / std::max(depth, 0.2f) - 1);
    }
    return push;
}

/// Moves the wrist until forearm and hand are clear of the body. The hand keeps its direction.
ArmPose KeptClear(ArmPose arm) {
    // Taken before the arm changes, so that the last step of each pass can turn the wrist back to
    // it.
    const Quat hand = arm.shoulder * Turn(arm.elbow, RIGHT) * arm.wrist;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Vec3 elbow = SHOULDER - arm.shoulder * UP * UPPER_ARM;
        const Vec3 wrist = elbow - arm.shoulder * Turn(arm.elbow, RIGHT) * UP * FOREARM;
        // Three points are tested: the middle of the forearm, the wrist and a point within the
        // hand.
        const Vec3 push = WayOut((elbow + wrist) / 2.f) + WayOut(wrist) + WayOut(wrist - hand * UP * 0.085f);
        if (push == Vec3(0)) break;
        // Each pass applies 0.6 of the summed push, then tests again. The pole is the side the
        // elbow already points to, so the arm does not flip over.
        const Reach reach =
            Reach::To(wrist + 0.6f * push - SHOULDER, UPPER_ARM, FOREARM, arm.shoulder * -FORWARD, -1);
        arm.shoulder = reach.upper;
        arm.elbow = reach.bend;
        arm.wrist = glm::conjugate(arm.shoulder * Turn(arm.elbow, RIGHT)) * hand;
    }
    return arm;
}

void RecordArm(Recorder& recorder, Side side, const ArmPose& arm) {
    recorder.Rotate(side.Bone("BodyArm"), side(arm.shoulder));
    // A turn about the axis across the body looks the same in a mirror, so it needs no side().
    recorder.Rotate(side.Bone("BodyForearm"), Turn(arm.elbow, RIGHT));
    recorder.Rotate(side.Bone("BodyHand"), side(arm.wrist));
    // With a spread of 10, straight fingers stand at -5, 5 and 15 degrees; a full curl brings them
    // to 0.
    for (int i = 0; i < 4; ++i) {
        // The thumb folds across the palm; the fingers fan out from between the first two.
        const float curl = arm.curls[i], fan = (std::min(i, 3) - 1.5f) * arm.spread * (1 - curl);
        // A curl of 0.5 bends a finger 41 degrees here and 56 at its tip.
        const Quat base =
            i == 0 ? Turn(Vec3(45 * curl - arm.spread, 0, -32 * curl)) : Turn(Vec3(fan, 0, -82 * curl));
        const Quat tip = i == 0 ? Turn(55 * curl, RIGHT) : Turn(-112 * curl, FORWARD);
        recorder.Rotate(side.Bone(FINGERS[i].bone), side(Turn(FINGERS[i].angles) * base));
        recorder.Rotate(side.Bone(FINGERS[i].bone + string("Tip")), side(tip));
    }
}

void RecordLegs(Recorder& recorder, const Pose& pose, Vec3 place) {
    const Stance& stance = pose.stance;
    const Quat pelvis = Turn(stance.pelvis);
    Vec3 shift = stance.shift, toAnkles[2];
    for (const int i : {0, 1}) {
        const FootPose& foot = stance.feet[i];
        // Goes forward to the toes, then back to the ankle by a line tilted by the heel. With the
        // heel down the two reaches cancel and the ankle is straight above its place.
        const Vec3 ankle =
            foot.place + Turn(foot.yaw, UP) * (TOE_REACH * FORWARD +
                                               Turn(foot.heel, RIGHT) * Vec3(0, ANKLE_HEIGHT, -TOE_REACH));
        // From the hip, turned with the pelvis but not yet shifted, to the ankle.
        toAnkles[i] = ankle - (PELVIS + pelvis * (SIDES[i](HIP) - PELVIS));
        const float leg = (THIGH + SHIN) * 0.9998f,
                    aside = glm::length((toAnkles[i] - shift) * Vec3(1, 0, 1));
        // With a leg of 0.78, an ankle 0.75 below and 0.3 aside, the hip can be only 0.72 above
        // it, so the pelvis sinks by 0.03. Both feet must be counted before either leg is solved.
        shift.y = std::min(shift.y, toAnkles[i].y + std::sqrt(std::max(leg * leg - aside * aside, 0.f)));
    }
    const Quat turn = Turn(pose.turn, UP);
    recorder.Move("BodyPelvis", place + turn * shift);
    recorder.Rotate("BodyPelvis", turn * pelvis);
    for (const int i : {0, 1}) {
        const FootPose& foot = stance.feet[i];
        const Vec3 knee = Turn(0.6f * foot.yaw - 8 * SIDES[i].sign, UP) * FORWARD;
        const Reach reach = Reach::To(toAnkles[i] - shift, THIGH, SHIN, knee, 1);
        const Quat shin = reach.upper * Turn(reach.bend, RIGHT);
        recorder.Rotate(SIDES[i].Bone("BodyThigh"), glm::conjugate(pelvis) * reach.upper);
        recorder.Rotate(SIDES[i].Bone("BodyShin"), Turn(reach.bend, RIGHT));
        // Undoes the turn of the leg above, so the sole keeps the angle its pose gives.
        recorder.Rotate(SIDES[i].Bone("BodyFoot"), glm::conjugate(shin) * Turn({foot.heel, foot.yaw, 0}));
    }
}

} // namespace

Clip BakeBody(const Figure& skeleton, const Take& take) {
    Recorder recorder(skeleton);
    // Rotate replaces the rest rotation, so the head's own has to be multiplied back in.
    const Quat headAtRest = skeleton.nodes[skeleton.Find("BodyHead")].rotation;
    // Both ends are sampled: 8 beats make 97 frames.
    for (int frame = 0; frame <= std::lround(take.script.beats * FRAMES_PER_BEAT); ++frame) {
        const float beat = static_cast<float>(frame) / FRAMES_PER_BEAT;
        const Pose pose = take.script.BodyAt(beat);
        recorder.BeginFrame(take.SecondsAt(beat));
        // The facing is fixed for a take, so this channel is there in all frames or in none.
        if (take.facing != 0) recorder.Rotate("BodyRoot", Turn(take.facing, UP));
        RecordLegs(recorder, pose, take.place);
        recorder.Rotate("BodySpine1", Turn(pose.stance.chest * 0.5f));
        recorder.Rotate("BodySpine2", Turn(pose.stance.chest * 0.5f));
        // Neck and head share the angle: 20 degrees become 8 and 12.
        recorder.Rotate("BodyNeck", Turn(pose.stance.head * 0.4f));
        recorder.Rotate("BodyHead", Turn(pose.stance.head * 0.6f) * headAtRest);
        for (const int i : {0, 1}) RecordArm(recorder, SIDES[i], KeptClear(pose.arms[i]));
    }
    return recorder.Finish(take.name);
}

} // namespace kelm::content
