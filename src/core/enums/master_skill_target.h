#pragma once

#include "base/enum.h"

namespace kelm {

/// Which cards of the deck a master skill reaches.
KELM_ENUM(MASTER_SKILL_TARGET, NONE, SELF, DECK_CARD, MAIN_CARD, UNDER_CARD, DECK_UNIT_CARD, MAIN_UNIT_CARD,
          UNDER_UNIT_CARD);
KELM_ENUM_COMMENTS(MASTER_SKILL_TARGET, "なし", "自身", "デッキにセットされたカード全て",
                   "デッキのメインにセットされたカード全て", "デッキのアンダーにセットされたカード全て",
                   "デッキにセットされた指定ユニットのカード全て",
                   "デッキのメインにセットされた指定ユニットのカード全て",
                   "デッキのアンダーにセットされた指定ユニットのカード全て");

} // namespace kelm
