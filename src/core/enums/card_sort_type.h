#pragma once

#include "base/enum.h"

namespace kelm {

/// What a list of cards is sorted by.
KELM_ENUM(CardSortType, DATE_TIME, RARITY, LEVEL, CHANCE_RANK, TOTAL_PARAM, VOCAL, DANCE, STYLE);

} // namespace kelm
