/*
 * Enumerates the card groups that a master skill can act on, by deck part and optionally by unit.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Which cards of the deck a master skill reaches.
KELM_ENUM(MASTER_SKILL_TARGET, NONE, SELF, DECK_CARD, MAIN_CARD, UNDER_CARD, DECK_UNIT_CARD, MAIN_UNIT_CARD,
          UNDER_UNIT_CARD, SIZEOF);
// Adding 3 to a deck group gives its form limited to a given unit: MAIN_CARD 3 becomes
// MAIN_UNIT_CARD 6.
KELM_ENUM_COMMENTS(MASTER_SKILL_TARGET, "なし", "自身", "デッキにセットされたカード全て",
                   "デッキのメインにセットされたカード全て", "デッキのアンダーにセットされたカード全て",
                   "デッキにセットされた指定ユニットのカード全て",
                   "デッキのメインにセットされた指定ユニットのカード全て",
                   "デッキのアンダーにセットされた指定ユニットのカード全て");
using MasterSkillTargetUtils = SizeofEnumUtils<MASTER_SKILL_TARGET>;
using MasterSkillTargetComparer = EnumComparer<MASTER_SKILL_TARGET>;

} // namespace kelm
