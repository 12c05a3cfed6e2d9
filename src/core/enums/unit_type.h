#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The five idol units. `SIZEOF` is the count of the members before it.
KELM_ENUM(UNIT_TYPE, NONE, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E, SIZEOF);
KELM_ENUM_COMMENTS(UNIT_TYPE, "不明", "ユニットA", "ユニットB", "ユニットC", "ユニットD", "ユニットE");

using UnitTypeUtils = SizeofEnumUtils<UNIT_TYPE>;
using UnitTypeComparer = EnumComparer<UNIT_TYPE>;

} // namespace kelm
