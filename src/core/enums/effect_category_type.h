#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whether an effect is shown as a raise or as a cut.
KELM_ENUM(EFFECT_CATEGORY_TYPE, NONE, BUFF, DEBUFF, SIZEOF);
KELM_ENUM_COMMENTS(EFFECT_CATEGORY_TYPE, "不明", "バフ効果", "デバフ効果");

using EffectCategoryTypeUtils = SizeofEnumUtils<EFFECT_CATEGORY_TYPE>;
using EffectCategoryTypeComparer = EnumComparer<EFFECT_CATEGORY_TYPE>;

} // namespace kelm
