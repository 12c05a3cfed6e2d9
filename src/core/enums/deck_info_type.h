#pragma once

#include "base/enum.h"

namespace kelm {

/// The pages of a deck panel in a room: under cards, costumes, abilities.
KELM_ENUM(DeckInfoType, UNDER, COSTUME, ABILITY);
using DeckInfoTypeComparer = EnumComparer<DeckInfoType>;

} // namespace kelm
