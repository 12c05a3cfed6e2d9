#pragma once

#include "base/types.h"

namespace kelm::CommonConst {

constexpr u32 RATE_BASE = 100;         ///< The whole of a rate in percent.
constexpr u32 PARAM_RATE_BASE = 10000; ///< The whole of a parameter rate.
constexpr u8 MAX_DECK_MEMBER = 5;
constexpr u8 INITIAL_LEVEL = 1;

constexpr u32 MIX_EXP_RATE = 10000;         ///< The whole of the three rates below.
constexpr u32 MIX_CARD_EXP_ADD_RATE = 8000; ///< The share of its experience that a material card passes on.
constexpr u32 MIX_SAME_TYPE_RATE = 12000;   ///< For a material card of the base card's parameter type.
constexpr u32 MIX_ITEM_SAME_TYPE_RATE = 15000; ///< For a material item of that type.

} // namespace kelm::CommonConst
