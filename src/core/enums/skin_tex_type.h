#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The skin tone of a 3D idol.
KELM_ENUM(SKIN_TEX_TYPE, BASE, WHITE, BLACK, SIZEOF);
KELM_ENUM_COMMENTS(SKIN_TEX_TYPE, "通常", "白", "黒");
using SkinTexTypeUtils = SizeofEnumUtils<SKIN_TEX_TYPE>;
using SkinTexTypeComparer = EnumComparer<SKIN_TEX_TYPE>;

} // namespace kelm
