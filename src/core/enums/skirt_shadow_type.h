#pragma once

#include "base/enum.h"

namespace kelm {

/// The shadow that a costume casts on the skin material.
KELM_ENUM(SKIRT_SHADOW_TYPE, NONE, SHORT);
KELM_ENUM_COMMENTS(SKIRT_SHADOW_TYPE, "無し", "短めスカート");
using SkirtShadowTypeUtils = EnumUtils<SKIRT_SHADOW_TYPE>;
using SkirtShadowTypeComparer = EnumComparer<SKIRT_SHADOW_TYPE>;

} // namespace kelm
