#pragma once

#include "base/enum.h"

namespace kelm {

/// The way a 2D figure faces; LEFT is the figure mirrored.
KELM_ENUM(DIRECTION_TYPE, RIGHT, LEFT);
KELM_ENUM_COMMENTS(DIRECTION_TYPE, "右", "左");
using DirectionTypeUtils = EnumUtils<DIRECTION_TYPE>;
using DirectionTypeComparer = EnumComparer<DIRECTION_TYPE>;

} // namespace kelm
