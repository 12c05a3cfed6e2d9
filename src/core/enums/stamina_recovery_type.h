#pragma once

#include "base/enum.h"

namespace kelm {

/// Whether a stamina item restores points or a percentage.
KELM_ENUM(STAMINA_RECOVERY_TYPE, NONE, FIX, RATE);
KELM_ENUM_COMMENTS(STAMINA_RECOVERY_TYPE, "なし", "固定値", "割合");

} // namespace kelm
