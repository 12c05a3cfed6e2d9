#pragma once

#include "base/enum.h"

namespace kelm {

/// The skin tone of a 3D idol.
KELM_ENUM(SKIN_TEX_TYPE, BASE, WHITE, BLACK);
KELM_ENUM_COMMENTS(SKIN_TEX_TYPE, "通常", "白", "黒");

} // namespace kelm
