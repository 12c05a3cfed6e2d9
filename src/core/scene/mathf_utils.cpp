/*
 * Computes eased and plain interpolation, tolerant comparison, integer wrapping, curves and
 * nearest points on a line. The functions keep no state. Several easing functions only reshape the
 * weight and leave the blend to `LerpClamped`, the two-dimensional curves apply the scalar ones to
 * each axis, and both nearest-point functions share `AlongLine`.
 */
#include "core/scene/mathf_utils.h"

#include "base/numeric.h"

#include <numbers>

namespace kelm {
namespace MathfUtils {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}

// Projects the point onto the unit direction and walks that distance from `start`. For a line from
// (0,0,0) to (10,0,0) and the point (12,5,0) the distance is 12: the endless line gives (12,0,0),
// the segment (10,0,0).
Vec3 AlongLine(const Vec3& start, const Vec3& end, const Vec3& point, bool staysOnSegment) {
    const float length = glm::length(end - start);
    const Vec3 direction = length > 0.00001f ? (end - start) / length : Vec3(0);
    const float distance = glm::dot(point - start, direction) / glm::dot(direction, direction);
    return start + direction * (staysOnSegment ? Clamp(distance, 0, length) : distance);
}

} // namespace

float Lerp(float start, float end, float value) {
    return end * value + (1 - value) * start;
}

// The weight is 3v² - 2v³, so 0.25 becomes 0.15625. `value` belongs in 0..1, since the clamp acts
// on the eased weight and not on `value`.
float Hermite(float start, float end, float value) {
    return LerpClamped(start, end, value * value * (value * -2 + 3));
}

float Sinerp(float start, float end, float value) {
    return LerpClamped(start, end, std::sin(value * PI * 0.5f));
}

float Coserp(float start, float end, float value) {
    return LerpClamped(start, end, 1 - std::cos(value * PI * 0.5f));
}

float Berp(float start, float end, float value) {
    // Keeps the base of the power below from going negative, which with a fractional exponent
    // would give NaN. At 0 and 1 the swing is zero, so the curve meets `start` and `end`.
    const float v = Clamp(value, 0, 1);
    const float swing = std::sin(v * PI * (v * 2.5f * v * v + 0.2f)) * std::pow(1 - v, 2.2f);
    return (end - start) * (((1 - v) * 1.2f + 1) * (v + swing)) + start;
}

// From 350 to 10 the turn is -340, so the way leads up through 360: halfway is 20 * 0.5 + 350 =
// 360. From 10 to 350 it leads down, and halfway is 0.
float Clerp(float start, float end, float value) {
    const float turn = end - start;
    if (turn < -180) return (360 - start + end) * value + start;
    if (turn > 180) return start - (360 - end + start) * value;
    return turn * value + start;
}

// `min` and `max` must differ, or the weight is 0 / 0.
float SmoothStep(float min, float max, float x) {
    const float t = (Clamp(x, min, max) - min) / (max - min);
    return t * (t * 3) + t * (t * (t * -2));
}

float Bounce(float x) {
    const float a = x + 1;
    return std::abs((1 - x) * std::sin(a * (a * 6.28f)));
}

bool Approx(float value, float about, float range) {
    return std::abs(value - about) < range;
}

// Compares squares to spare the root; a negative `range` therefore acts like a positive one here,
// while the float form is then false.
bool Approx(const Vec3& value, const Vec3& about, float range) {
    return glm::dot(value - about, value - about) < range * range;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: about 0.001 at 1000. The tiny floor below lets
    // two zeros pass the strict comparison, where the relative part is 0.
    const float relative = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

int Wrap(int value, int low, int high) {
    // The differences wrap in 32 bits, so a value however far outside still folds into the range.
    const auto difference = [](int a, int b) {
        return static_cast<int>(static_cast<u32>(a) - static_cast<u32>(b));
    };
    // In 64 bits the lowest `int` divided by -1 does not overflow. With 0..5, a value of 7 leaves
    // 2; -1 leaves a negative rest, which counts back from `high` and gives 4.
    const i64 rest = Remainder(i64{difference(value, low)}, i64{difference(high, low)});
    return static_cast<int>(rest < 0 ? high + rest : low + rest);
}

float BezierCurve(float p1, float p2, float p3, float p4, float t) {
    const float u = 1 - t;
    return std::pow(t, 3.f) * p4 + (t * t * (u * 3) * p3 + (u * u * 3 * t * p2 + std::pow(u, 3.f) * p1));
}

Vec2 BezierCurve(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float t) {
    return {BezierCurve(p1.x, p2.x, p3.x, p4.x, t), BezierCurve(p1.y, p2.y, p3.y, p4.y, t)};
}

// The weights are u², 2tu and t², which add up to 1: at t = 0.5, the points 0, 10, 0 give 5.
float B_SplineCurve(float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return t * t * p3 + (u * u * p1 + (t + t) * u * p2);
}

Vec2 B_SplineCurveY(Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return {B_SplineCurve(p1.x, p2.x, p3.x, t), B_SplineCurve(p1.y, p2.y, p3.y, t)};
}

Vec3 NearestPoint(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point) {
    return AlongLine(lineStart, lineEnd, point, false);
}

Vec3 NearestPointStrict(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point) {
    return AlongLine(lineStart, lineEnd, point, true);
}

} // namespace MathfUtils

// `y` and `z` are each compared with `x` but not with each other, so they may differ by slightly
// more than the tolerance.
bool IsUniform(const Vec3& vector) {
    return MathfUtils::Approximately(vector.x, vector.y) && MathfUtils::Approximately(vector.x, vector.z);
}

} // namespace kelm
