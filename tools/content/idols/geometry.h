#pragma once

#include "base/list.h"
#include "base/math.h"

#include <algorithm>

// Everything is modelled in the game's axes: she faces +z, and her right hand is at +x. Angles are degrees.

namespace kelm::content {

inline const Vec3 RIGHT(1, 0, 0);
inline const Vec3 UP(0, 1, 0);
inline const Vec3 FORWARD(0, 0, 1);

/// One half of the body.
struct Side {
    const char* suffix; ///< Of its bones' names.
    float sign;         ///< Of its x.

    /// Takes something of the right half to this one.
    Vec3 operator()(Vec3 point) const { return {sign * point.x, point.y, point.z}; }
    Quat operator()(Quat turn) const { return {turn.w, turn.x, sign * turn.y, sign * turn.z}; }
    string Bone(string_view name) const { return string(name) + suffix; }
};
inline constexpr Side SIDES[] = {{"R", 1}, {"L", -1}};

inline float Sin(float degrees) {
    return std::sin(glm::radians(degrees));
}
inline float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}
inline Quat Turn(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Leans forwards by x, faces her right by y and leans to her left by z.
inline Quat Turn(Vec3 angles) {
    return Turn(angles.y, UP) * Turn(angles.x, RIGHT) * Turn(angles.z, FORWARD);
}

/// The direction of the part of `vector` that is square to `axis`.
inline Vec3 Across(Vec3 vector, Vec3 axis) {
    return glm::normalize(vector - axis * glm::dot(vector, axis));
}

/// Takes +y to `y`, and +z as near to `z` as it can.
inline Quat Axes(Vec3 y, Vec3 z) {
    y = glm::normalize(y);
    z = Across(z, y);
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

/// 0 at `from` and 1 at `to`, with smooth ends. `from` may be the larger.
inline float Ramp(float from, float to, float value) {
    return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

/// On straight lines through evenly spaced values, for t from 0 to 1.
template <class T>
T Along(const List<T>& values, float t) {
    const float place = glm::clamp(t, 0.f, 1.f) * (values.Count() - 1);
    const int index = static_cast<int>(place);
    return glm::mix(values[index], values[std::min(index + 1, values.Count() - 1)], place - index);
}

/// The same on a smooth curve.
inline Vec3 Spline(const List<Vec3>& points, float t) {
    const int last = points.Count() - 1;
    const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const float u = t * last - i;
    const Vec3 b = points[i], c = points[i + 1];
    const Vec3 a = i > 0 ? points[i - 1] : 2.f * b - c, d = i + 1 < last ? points[i + 2] : 2.f * c - b;
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

} // namespace kelm::content
