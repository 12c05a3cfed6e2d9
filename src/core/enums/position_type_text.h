#pragma once

#include "core/enums/position_type.h"
#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The positions' display texts. They sit apart from the enum, which nearly every file includes, and only
/// the few texts that name a position include them.
KELM_ENUM_COMMENTS(POSITION_TYPE, "なし", "センター", "レフトフロント", "ライトフロント", "レフトサイド",
                   "ライトサイド");
using PositionTypeUtils = SizeofEnumUtils<POSITION_TYPE>;
using PositionTypeComparer = EnumComparer<POSITION_TYPE>;

} // namespace kelm
