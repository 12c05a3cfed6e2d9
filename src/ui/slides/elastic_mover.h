#pragma once

#include <cmath>

namespace kelm {

/// A damped spring of one value, stepped once a frame whatever the frame's length.
struct ElasticMover {
    /// The share of the velocity that is left after a step.
    float Deceleration = 0;
    /// The share of the velocity that a step adds to the value.
    float Friction = 0;
    float TargetScale = 0;
    float Scale = 0;
    /// The velocity.
    float Amplitude = 0;

    /// True, with the value exactly on the target, once it has come to rest.
    bool Update() {
        Amplitude += TargetScale - Scale;
        Scale += Amplitude * Friction;
        Amplitude *= Deceleration;
        const bool atRest = std::abs(TargetScale - Scale) < 0.005f && std::abs(Amplitude) < 0.001f;
        if (atRest) Scale = TargetScale;
        return atRest;
    }
};

} // namespace kelm
