#pragma once

#include "base/enum.h"
#include "base/math.h"

namespace kelm {

/// A point of a rectangle.
KELM_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

inline Vec2 PointOf(const Rect& rect, Pivot pivot) {
    return rect.Min() + rect.Size() * PivotFraction(pivot);
}

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
inline Rect RectAround(Vec2 center, Vec2 size) {
    return RectBetween(center - size / 2.f, center + size / 2.f);
}

inline Rect Union(const Rect& a, const Rect& b) {
    return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Has no area when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The upright rectangle around the transformed one.
inline Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    const Vec2 size = glm::abs(Vec2(matrix[0])) * rect.width + glm::abs(Vec2(matrix[1])) * rect.height;
    return RectAround(Vec2(matrix * Vec4(rect.Center(), 0, 1)), size);
}

} // namespace kelm
