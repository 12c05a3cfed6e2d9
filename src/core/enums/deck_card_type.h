#pragma once

#include "base/enum.h"

namespace kelm {

/// The slots of an appeal deck: four cards in hand and the one that comes next.
KELM_ENUM(DeckCardType, HAND_01, HAND_02, HAND_03, HAND_04, NEXT);

} // namespace kelm
