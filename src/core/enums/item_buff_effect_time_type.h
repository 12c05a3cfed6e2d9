#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How long the buff of a live item lasts.
KELM_ENUM(ITEM_BUFF_EFFECT_TIME_TYPE, SECOND, ALWAYS, SIZEOF);
KELM_ENUM_COMMENTS(ITEM_BUFF_EFFECT_TIME_TYPE, "○○秒数", "常時");
using ItemBuffEffectTimeTypeUtils = SizeofEnumUtils<ITEM_BUFF_EFFECT_TIME_TYPE>;
using ItemBuffEffectTimeTypeComparer = EnumComparer<ITEM_BUFF_EFFECT_TIME_TYPE>;

} // namespace kelm
