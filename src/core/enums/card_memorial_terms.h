#pragma once

#include "base/enum.h"

namespace kelm {

/// What unlocks a memorial story of a card.
KELM_ENUM(CARD_MEMORIAL_TERMS, NONE, DEAR, AWAKE);
KELM_ENUM_COMMENTS(CARD_MEMORIAL_TERMS, "なし", "親愛度", "覚醒");

} // namespace kelm
