#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace kelm {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
}

float Bounce(float t) {
    const auto arc = [rest = 1 - t](float centre, float top) {
        return 1 - top - 7.5625f * (rest - centre / 2.75f) * (rest - centre / 2.75f);
    };
    return std::max({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

/// The "in" form of each family, in the order of `Ease`. `isHalf` marks one half of an "in-out" form, which
/// is squeezed to half the size and so needs a wider swing.
constexpr float (*FAMILIES[])(float t, bool isHalf) = {
    [](float t, bool) { return 1 - std::cos(t * PI / 2); },
    [](float t, bool) { return t * t; },
    [](float t, bool) { return t * t * t; },
    [](float t, bool) { return t * t * t * t; },
    [](float t, bool) { return t * t * t * t * t; },
    [](float t, bool) { return std::exp2(10 * (t - 1)); },
    [](float t, bool) { return 1 - std::sqrt(1 - t * t); },
    [](float t, bool isHalf) { return Elastic(t, isHalf ? 0.45f : 0.3f); },
    [](float t, bool isHalf) { return Back(t, isHalf ? 1.70158f * 1.525f : 1.70158f); },
    [](float t, bool) { return Bounce(t); },
};

} // namespace

float EvaluateEase(Ease ease, float progress) {
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (ease <= Ease::Linear || ease > Ease::InOutBounce) return progress;
    const int index = static_cast<int>(ease) - 1;
    const auto in = FAMILIES[index / 3];
    switch (index % 3) {
    case 0: return in(progress, false);
    case 1: return 1 - in(1 - progress, false);
    default: return progress < 0.5f ? in(2 * progress, true) / 2 : 1 - in(2 - 2 * progress, true) / 2;
    }
}

} // namespace kelm
