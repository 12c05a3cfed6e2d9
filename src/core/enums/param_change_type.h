#pragma once

#include "base/enum.h"

namespace kelm {

/// Which way a number has moved.
KELM_ENUM(ParamChangeType, NONE, UP, EQUAL, DOWN);

} // namespace kelm
