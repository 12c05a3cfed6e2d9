#pragma once

#include "base/enum.h"

namespace kelm {

/// The five idol units.
KELM_ENUM(UNIT_TYPE, NONE, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E);
KELM_ENUM_COMMENTS(UNIT_TYPE, "不明", "ユニットA", "ユニットB", "ユニットC", "ユニットD", "ユニットE");

} // namespace kelm
