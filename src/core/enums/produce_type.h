#pragma once

#include "base/enum.h"

namespace kelm {

/// Where a produce course was chosen.
KELM_ENUM(PRODUCE_TYPE, NONE, MAIN_STORY, EVENT);

} // namespace kelm
