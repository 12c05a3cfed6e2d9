#pragma once

#include "base/enum.h"

namespace kelm {

/// The letter grade of a live score.
KELM_ENUM(LiveRank, E, D, C, B, A, S);

namespace LiveRankUtils {
/// How many grades there are.
inline const int COUNT = EnumUtils<LiveRank>::GetLength();
} // namespace LiveRankUtils

} // namespace kelm
