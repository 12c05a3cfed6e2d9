#pragma once

#include "base/enum.h"

namespace kelm {

/// The choices of the card list's unit filter.
KELM_ENUM(CARD_UNIT_FILTER_FLAG, NONE, ALL, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E);
using CardUnitFilterFlagUtils = EnumUtils<CARD_UNIT_FILTER_FLAG>;
using CardUnitFilterFlagComparer = EnumComparer<CARD_UNIT_FILTER_FLAG>;

} // namespace kelm
