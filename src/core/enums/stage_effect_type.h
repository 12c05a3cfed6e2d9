#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Where on the stage the effect of an appeal plays.
KELM_ENUM(STAGE_EFFECT_TYPE, NONE, CEILING, FLOOR, JET, SIZEOF);
KELM_ENUM_COMMENTS(STAGE_EFFECT_TYPE, "なし", "天井", "床", "射出");

using StageEffectTypeUtils = SizeofEnumUtils<STAGE_EFFECT_TYPE>;
using StageEffectTypeComparer = EnumComparer<STAGE_EFFECT_TYPE>;

} // namespace kelm
