#pragma once

#include "base/enum.h"

namespace kelm {

/// The five idol units.
KELM_ENUM(UNIT_TYPE, NONE, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E);
KELM_ENUM_COMMENTS(UNIT_TYPE, "不明", "ユニットA", "ユニットB", "ユニットC", "ユニットD", "ユニットE");

/// The count of the values, which no unit has. It is no member, so parsing, the lists and the texts pass it
/// by: its upper-case name and comment are empty, and its lower-case name is "_ERROR".
inline constexpr UNIT_TYPE UNIT_TYPE_SIZEOF = static_cast<UNIT_TYPE>(6);

using UnitTypeUtils = EnumUtils<UNIT_TYPE>;
using UnitTypeComparer = EnumComparer<UNIT_TYPE>;

} // namespace kelm
