#pragma once

#include "base/enum.h"

namespace kelm {

/// The size of the bonus for idols of the song's own unit.
KELM_ENUM(SAME_UNIT_CORRECT_TYPE, SMALL, MIDDLE, LARGE);

} // namespace kelm
