#pragma once

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "base/numeric.h"
#include "platform/render/screen.h"

/// The design screen, and how the real one differs from it. A desktop window is resized at will, so the
/// functions follow it rather than keep the first measure.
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

/// Pixels.
inline Vec2 Size() {
    return Vec2(Screen::Width(), Screen::Height());
}
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
inline float Aspect() {
    return Width() / Height();
}
inline float WidthHalf() {
    return Width() * 0.5f;
}
inline float HeightHalf() {
    return Height() * 0.5f;
}
inline float Left() {
    return -WidthHalf();
}
inline float Top() {
    return HeightHalf();
}
inline float Right() {
    return WidthHalf();
}
inline float Bottom() {
    return -HeightHalf();
}

/// 1 on a screen of 16:9 or wider, and less on a narrower one.
inline float AspectOffset() {
    return std::min(1.f, Aspect() / DEFAULT_ASPECT);
}
inline float InverseAspectOffset() {
    return 1 / AspectOffset();
}
/// The design units that a narrower screen has over in height, and the same share of the width.
inline float HeightOffset() {
    return std::abs(DEFAULT_HEIGHT - InverseAspectOffset() * DEFAULT_HEIGHT);
}
inline float WidthOffset() {
    return std::abs(DEFAULT_WIDTH - InverseAspectOffset() * DEFAULT_WIDTH);
}

/// A window of that many times the design size, in whole pixels. A desktop window is not made full screen.
inline void SetScale(float scale) {
    Screen::SetSize(ToInt(scale * DEFAULT_WIDTH), ToInt(scale * DEFAULT_HEIGHT));
}

} // namespace kelm::ScreenSize
