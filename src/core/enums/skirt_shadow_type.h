#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The shadow that a costume casts on the skin material.
KELM_ENUM(SKIRT_SHADOW_TYPE, NONE, SHORT, SIZEOF);
KELM_ENUM_COMMENTS(SKIRT_SHADOW_TYPE, "無し", "短めスカート");
using SkirtShadowTypeUtils = SizeofEnumUtils<SKIRT_SHADOW_TYPE>;
using SkirtShadowTypeComparer = EnumComparer<SKIRT_SHADOW_TYPE>;

} // namespace kelm
