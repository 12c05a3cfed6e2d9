#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What unlocks a memorial story of a card.
KELM_ENUM(CARD_MEMORIAL_TERMS, NONE, DEAR, AWAKE, SIZEOF);
KELM_ENUM_COMMENTS(CARD_MEMORIAL_TERMS, "なし", "親愛度", "覚醒");
using CardMemorialTermsUtils = SizeofEnumUtils<CARD_MEMORIAL_TERMS>;
using CardMemorialTermsComparer = EnumComparer<CARD_MEMORIAL_TERMS>;

} // namespace kelm
