#pragma once

#include "base/enum.h"

namespace kelm {

/// The choices of the expedition list's filter.
KELM_ENUM(EXPEDITION_FILTER_FLAG, VOCAL, DANCE, STYLE);

} // namespace kelm
