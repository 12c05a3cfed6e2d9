#pragma once

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "base/numeric.h"
#include "platform/render/screen.h"

/// The design screen, and how the real one differs from it. The real screen is measured once, when the
/// measures are first read; a later change of the window's shape leaves them as they are.
namespace kelm::ScreenSize {

constexpr float DEFAULT_WIDTH = 1024;
constexpr float DEFAULT_HEIGHT = 576;
constexpr float DEFAULT_ASPECT = DEFAULT_WIDTH / DEFAULT_HEIGHT;
constexpr float DEFAULT_WIDTH_HALF = DEFAULT_WIDTH / 2;
constexpr float DEFAULT_HEIGHT_HALF = DEFAULT_HEIGHT / 2;
constexpr float DEFAULT_LEFT = -DEFAULT_WIDTH_HALF;
constexpr float DEFAULT_TOP = DEFAULT_HEIGHT_HALF;
constexpr float DEFAULT_RIGHT = DEFAULT_WIDTH_HALF;
constexpr float DEFAULT_BOTTOM = -DEFAULT_HEIGHT_HALF;
inline const Vec2 DEFAULT_SIZE(DEFAULT_WIDTH, DEFAULT_HEIGHT);

/// The real screen's measures, each worked out from those before it in 32-bit floats.
struct Measures {
    float width = Screen::Width(); ///< Pixels.
    float height = Screen::Height();
    float aspect = width / height;
    float widthHalf = width * 0.5f;
    float heightHalf = height * 0.5f;
    float left = -widthHalf;
    float top = heightHalf;
    float right = widthHalf;
    float bottom = -heightHalf;
    Vec2 size{width, height};
    /// 1 on a screen of 16:9 or wider, and less on a narrower one.
    float aspectOffset = std::min(1.f, aspect / DEFAULT_ASPECT);
    float inverseAspectOffset = 1 / aspectOffset;
    /// The design units that a narrower screen has over in height, and the same share of the width.
    float heightOffset = std::abs(DEFAULT_HEIGHT - inverseAspectOffset * DEFAULT_HEIGHT);
    float widthOffset = std::abs(DEFAULT_WIDTH - inverseAspectOffset * DEFAULT_WIDTH);
};

namespace detail {
inline Measures& Taken() {
    static Measures measures;
    return measures;
}
} // namespace detail

/// Takes the screen's measures anew: for tests, which try several shapes in one run.
inline void MeasureAgain() {
    detail::Taken() = Measures();
}

inline Vec2 Size() {
    return detail::Taken().size;
}
inline float Width() {
    return detail::Taken().width;
}
inline float Height() {
    return detail::Taken().height;
}
inline float Aspect() {
    return detail::Taken().aspect;
}
inline float WidthHalf() {
    return detail::Taken().widthHalf;
}
inline float HeightHalf() {
    return detail::Taken().heightHalf;
}
inline float Left() {
    return detail::Taken().left;
}
inline float Top() {
    return detail::Taken().top;
}
inline float Right() {
    return detail::Taken().right;
}
inline float Bottom() {
    return detail::Taken().bottom;
}
inline float AspectOffset() {
    return detail::Taken().aspectOffset;
}
inline float InverseAspectOffset() {
    return detail::Taken().inverseAspectOffset;
}
inline float HeightOffset() {
    return detail::Taken().heightOffset;
}
inline float WidthOffset() {
    return detail::Taken().widthOffset;
}

/// A picture of that many times the design size, in whole pixels, filling the display.
inline void SetScale(float scale) {
    Screen::SetResolution(ToInt(scale * DEFAULT_WIDTH), ToInt(scale * DEFAULT_HEIGHT), true);
}

} // namespace kelm::ScreenSize
