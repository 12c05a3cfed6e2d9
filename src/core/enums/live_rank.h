#pragma once

#include "base/enum.h"

namespace kelm {

/// The letter grade of a live score.
KELM_ENUM(LiveRank, E, D, C, B, A, S);

} // namespace kelm
