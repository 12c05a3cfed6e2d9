#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Where a campus area lies.
KELM_ENUM(AREA_TYPE, IN_CAMPUS, OUTSIDE_CAMPUS, SIZEOF);
KELM_ENUM_COMMENTS(AREA_TYPE, "学園内", "学園外");
using AreaTypeUtils = SizeofEnumUtils<AREA_TYPE>;
using AreaTypeComparer = EnumComparer<AREA_TYPE>;

} // namespace kelm
