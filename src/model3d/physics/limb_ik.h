#pragma once

#include "base/enum.h"
#include "platform/scene/component.h"

namespace kelm {

/// The hand that a limb solver moves.
KELM_ENUM(AvatarIKGoal, LeftHand, RightHand);

/// Bends a limb of two bones so that its end reaches a target, after animation and while enabled.
/// A target out of reach straightens the limb towards it.
class LimbIK : public Component {
public:
    void Solve();

    Ref<Transform> upper; ///< The shoulder.
    Ref<Transform> lower; ///< The elbow.
    Ref<Transform> end;   ///< The hand.
    Ref<Transform> target;
    OptionalRef<Transform> bendGoal; ///< The middle joint points at it.
    AvatarIKGoal goal = AvatarIKGoal::LeftHand;
    /// From 0, the animated pose, to 1, the target's; clamped.
    float positionWeight = 0;
    float rotationWeight = 0;

    KELM_FIELDS(upper, lower, end, target, bendGoal, goal, positionWeight, rotationWeight)

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::IK); }

private:
    void OnLateUpdate() override { Solve(); }
    void Reach(float weight);
};

} // namespace kelm
