#pragma once

#include "base/math.h"

/// Rotations in the scene's left-handed space. Angles are degrees.
namespace kelm::Rotations {

inline const Quat IDENTITY{1, 0, 0, 0};

/// Turns about Z, then X, then Y.
Quat FromEuler(const Vec3& angles);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// The identity for a zero axis.
Quat AngleAxis(float angle, const Vec3& axis);
/// Takes +z to `forward` and +y as near to `up` as it can. The identity for a zero `forward`.
Quat Look(const Vec3& forward, const Vec3& up = {0, 1, 0});
/// The shortest turn from one direction to another. The identity if either is zero.
Quat FromTo(const Vec3& from, const Vec3& to);

} // namespace kelm::Rotations
