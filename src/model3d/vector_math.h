#pragma once

#include "base/math.h"

namespace kelm {

/// Zero for a vector too short to have a direction.
inline Vec3 NormalizedOrZero(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

/// Blends in a straight line the short way round; the weight is clamped to 0..1.
inline Quat BlendRotations(const Quat& from, const Quat& to, float weight) {
    weight = glm::clamp(weight, 0.0f, 1.0f);
    return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

} // namespace kelm
