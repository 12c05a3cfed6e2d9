#pragma once

#include "base/enum.h"

namespace kelm {

/// Where a campus area lies.
KELM_ENUM(AREA_TYPE, IN_CAMPUS, OUTSIDE_CAMPUS);
KELM_ENUM_COMMENTS(AREA_TYPE, "学園内", "学園外");
using AreaTypeUtils = EnumUtils<AREA_TYPE>;
using AreaTypeComparer = EnumComparer<AREA_TYPE>;

} // namespace kelm
