#pragma once

#include <cmath>

#include "base/action.h"

namespace kelm {

/// A damped spring of one value, stepped once a frame whatever the frame's length.
struct ElasticMover {
    ElasticMover(float deceleration, float friction, float targetScale, float scale)
        : Deceleration(deceleration), Friction(friction), TargetScale(targetScale), Scale(scale) {}

    /// The velocity.
    float Amplitude = 0;
    /// The share of the velocity that is left after a step.
    float Deceleration = 0;
    /// The share of the velocity that a step adds to the value.
    float Friction = 0;
    float TargetScale = 0;
    float Scale = 0;

    /// One step. Once the value has come to rest it is put exactly on the target and `endAction` is called,
    /// on this step and every later one until the owner stops stepping.
    void Update(const Action<>& endAction) {
        Amplitude += TargetScale - Scale;
        Scale += Amplitude * Friction;
        Amplitude *= Deceleration;
        if (std::abs(TargetScale - Scale) >= 0.005f || std::abs(Amplitude) >= 0.001f) return;
        Scale = TargetScale;
        if (endAction) endAction();
    }
};

} // namespace kelm
