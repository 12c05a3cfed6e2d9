#pragma once

#include "base/math.h"

namespace kelm {

/// One step of a glide that closes most of the gap in 1 / `strength` seconds. Ends exactly on the target.
inline Vec2 SpringStep(Vec2 from, Vec2 target, float strength, float seconds) {
    constexpr float CLOSE_ENOUGH = 0.25f;
    const Vec2 next = glm::mix(target, from, std::exp(-strength * seconds));
    return glm::distance(next, target) < CLOSE_ENOUGH ? target : next;
}

} // namespace kelm
