/*
 * Bends a limb of two bones so that its end reaches a target. Solve first lets Reach turn the
 * upper and the lower bone, then blends the end's rotation, because those turns carry the end
 * along. Bone lengths are measured from the pose at each call.
 */
#include "model3d/physics/limb_ik.h"

#include "model3d/vector_math.h"
#include "platform/scene/rotation.h"

namespace kelm {
namespace {

void Aim(Transform& bone, const Vec3& from, const Vec3& to) {
    bone.SetRotation(Rotations::FromTo(from, to) * bone.Rotation());
}

} // namespace

KELM_COMPONENT(LimbIK)

void LimbIK::Solve() {
    if (!(positionWeight > 0 || rotationWeight > 0) || !upper || !lower || !end || !target) return;
    // Read before Reach, which would turn the target too if it hung below the limb.
    const Quat wanted = target->Rotation();
    if (positionWeight > 0) Reach(std::min(positionWeight, 1.0f));
    if (rotationWeight > 0) end->SetRotation(BlendRotations(end->Rotation(), wanted, rotationWeight));
}

void LimbIK::Reach(float weight) {
    const Vec3 root = upper->Position(), joint = lower->Position(), tip = end->Position();
    const float first = glm::distance(root, joint), second = glm::distance(joint, tip);
    const Vec3 goal = glm::mix(tip, target->Position(), weight);
    const Vec3 forward = NormalizedOrZero(goal - root);
    // A goal beyond the stretched limb is cut to its full length.
    const float reach = std::min(glm::distance(root, goal), first + second);
    if (reach < 1e-5f) return;

    const auto sideways = [&](const Vec3& point) {
        return NormalizedOrZero(point - root - forward * glm::dot(point - root, forward));
    };
    Vec3 bend = sideways(joint);
    if (bendGoal) bend = NormalizedOrZero(glm::mix(bend, sideways(bendGoal->Position()), weight));
    // A straight limb has no side to bend to, so a fixed one is taken.
    if (bend == Vec3(0)) bend = Rotations::Look(forward) * Vec3(0, -1, 0);

    // The law of cosines puts the joint on a circle round the line to the goal.
    const float along = (reach * reach + first * first - second * second) / (2 * reach);
    // Lengths 3 and 4 with a reach of 5 give along 1.8 and across 2.4. The max covers goals too
    // near for the bones to close on.
    const float across = std::sqrt(std::max(0.0f, first * first - along * along));
    Aim(*upper, joint - root, forward * along + bend * across);
    // Positions are read anew, since turning the upper bone has moved both.
    Aim(*lower, end->Position() - lower->Position(), goal - lower->Position());
}

} // namespace kelm
