#pragma once

#include "base/enum.h"

namespace kelm {

/// The letter grade of a deck or an expedition.
KELM_ENUM(RANK, NONE, E, D, C, B, A, S);

} // namespace kelm
