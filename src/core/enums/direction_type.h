#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The way a 2D figure faces; LEFT is the figure mirrored.
KELM_ENUM(DIRECTION_TYPE, RIGHT, LEFT, SIZEOF);
KELM_ENUM_COMMENTS(DIRECTION_TYPE, "右", "左");
using DirectionTypeUtils = SizeofEnumUtils<DIRECTION_TYPE>;
using DirectionTypeComparer = EnumComparer<DIRECTION_TYPE>;

} // namespace kelm
