#pragma once

#include "base/math.h"

namespace kelm {

/// Interpolation. The order of the float operations is fixed.
namespace MathfUtils {

/// The weight is not clamped.
float Lerp(float start, float end, float value);
/// The weight is clamped to 0..1.
template <class T>
T LerpClamped(const T& start, const T& end, float value) {
    return (end - start) * glm::clamp(value, 0.f, 1.f) + start;
}

/// Eases in and out.
float Hermite(float start, float end, float value);
/// Eases out.
float Sinerp(float start, float end, float value);
/// Eases in.
float Coserp(float start, float end, float value);
/// Overshoots `end` and settles on it.
float Berp(float start, float end, float value);
/// Degrees, along the shorter arc; the result is not wrapped.
float Clerp(float start, float end, float value);
/// The weight, from 0 to 1, of `x` between `min` and `max`.
float SmoothStep(float min, float max, float x);
float Bounce(float x);

/// Strictly within `range`.
bool Approx(float value, float about, float range);
bool Approx(const Vec3& value, const Vec3& about, float range);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// Into `low` up to but excluding `high`. Throws if they are equal.
int Wrap(int value, int low, int high);

/// Cubic.
float BezierCurve(float p1, float p2, float p3, float p4, float t);
Vec2 BezierCurve(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float t);
/// Quadratic: from `p1` to `p3`, pulled towards `p2`.
float B_SplineCurve(float p1, float p2, float p3, float t);
Vec2 B_SplineCurveY(Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// On the endless line through both points; NaN if they coincide.
Vec3 NearestPoint(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point);
/// On the segment between them.
Vec3 NearestPointStrict(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point);

} // namespace MathfUtils

/// Whether the three components are approximately equal.
bool IsUniform(const Vec3& vector);

inline Rect Shift(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}
inline Rect Shift(const Rect& rect, float offsetX, float offsetY) {
    return Shift(rect, Vec2(offsetX, offsetY));
}

/// Each changes the rect that it is given.
namespace RectExtensions {
inline void SetX(Rect& rect, float x) {
    rect.x = x;
}
inline void SetY(Rect& rect, float y) {
    rect.y = y;
}
inline void SetWidth(Rect& rect, float width) {
    rect.width = width;
}
inline void SetHeight(Rect& rect, float height) {
    rect.height = height;
}
using kelm::Shift;
} // namespace RectExtensions

/// `ScreenToTransformPoint` is a member of Camera.
namespace Vector3Extensions {
using kelm::IsUniform;
} // namespace Vector3Extensions

} // namespace kelm
