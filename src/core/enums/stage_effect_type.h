#pragma once

#include "base/enum.h"

namespace kelm {

/// Where on the stage the effect of an appeal plays.
KELM_ENUM(STAGE_EFFECT_TYPE, NONE, CEILING, FLOOR, JET);
KELM_ENUM_COMMENTS(STAGE_EFFECT_TYPE, "なし", "天井", "床", "射出");

using StageEffectTypeUtils = EnumUtils<STAGE_EFFECT_TYPE>;
using StageEffectTypeComparer = EnumComparer<STAGE_EFFECT_TYPE>;

} // namespace kelm
