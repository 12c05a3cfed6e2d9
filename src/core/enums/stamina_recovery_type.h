#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whether a stamina item restores points or a percentage.
KELM_ENUM(STAMINA_RECOVERY_TYPE, NONE, FIX, RATE, SIZEOF);
KELM_ENUM_COMMENTS(STAMINA_RECOVERY_TYPE, "なし", "固定値", "割合");
using StaminaRecoveryTypeUtils = SizeofEnumUtils<STAMINA_RECOVERY_TYPE>;
using StaminaRecoveryTypeComparer = EnumComparer<STAMINA_RECOVERY_TYPE>;

} // namespace kelm
