#pragma once

#include "base/enum.h"

namespace kelm {

/// How well a call was timed.
KELM_ENUM(TimingResult, Perfect, Great, Good, Invalid);

} // namespace kelm
