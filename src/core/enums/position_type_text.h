#pragma once

#include "core/enums/position_type.h"

namespace kelm {

/// The positions' display texts. They sit apart from the enum, which nearly every file includes, and only
/// the few texts that name a position include them.
KELM_ENUM_COMMENTS(POSITION_TYPE, "なし", "センター", "レフトフロント", "ライトフロント", "レフトサイド",
                   "ライトサイド");
using PositionTypeUtils = EnumUtils<POSITION_TYPE>;

} // namespace kelm
