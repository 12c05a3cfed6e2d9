#pragma once

#include "base/enum.h"

namespace kelm {

/// The part that a card plays in its unit.
KELM_ENUM(LiveCardType, NONE, MAIN, UNDER, SUPPORT);

} // namespace kelm
