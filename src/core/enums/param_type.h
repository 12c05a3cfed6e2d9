#pragma once

#include "base/enum.h"

namespace kelm {

/// The three parameters of an idol.
KELM_ENUM(PARAM_TYPE, NONE, VOCAL, DANCE, STYLE);

} // namespace kelm
