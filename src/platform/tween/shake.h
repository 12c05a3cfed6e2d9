#pragma once

#include "base/math.h"
#include "platform/tween/tween.h"

namespace kelm::Tweens {

/// Shakes something about its place: `setOffset` gets offsets from the place, `vibrato` of them a second,
/// each turned from the opposite of the last by up to `randomness` degrees either way, ever weaker, and (0,
/// 0) at the end. `strength` is the greatest offset on each axis. The directions come from the shared random
/// source, so a run with a fixed seed shakes the same way.
Tween Shake(Action<Vec2> setOffset, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);
/// The same in space: the first direction is any on the sphere, and each next one is turned about an axis
/// across the opposite of the last, chosen at random.
Tween Shake(Action<Vec3> setOffset, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

} // namespace kelm::Tweens
