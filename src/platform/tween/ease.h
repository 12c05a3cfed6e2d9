#pragma once

#include "base/enum.h"

namespace kelm {

// clang-format off
KELM_ENUM(Ease, Linear,
          InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
          InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
          InBounce, OutBounce, InOutBounce);
// clang-format on

/// What a tween eases with until it is given an ease or a curve.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The share of the way covered at `progress`, which is clamped to 0..1. Exactly 0 and 1 at the ends;
/// between them the back and elastic eases overshoot.
float EvaluateEase(Ease ease, float progress);

} // namespace kelm
