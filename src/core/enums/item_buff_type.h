/*
 * Lists the boosts that a live item can give, with a display text for each.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a live item raises.
KELM_ENUM(ITEM_BUFF_TYPE, NONE, VOCAL_PARAM_UP, DANCE_PARAM_UP, STYLE_PARAM_UP, ALL_PARAM_UP,
          AP_RECOVERY_SPEED_UP, SP_INCREASE_VALUE_UP, SIZEOF);
// AP_RECOVERY_SPEED_UP is 5 here but 8 in MASTER_SKILL_EFFECT, so convert by name, not by number.
KELM_ENUM_COMMENTS(ITEM_BUFF_TYPE, "なし", "ボーカル能力値UP", "ダンス能力値UP", "スタイル能力値UP",
                   "全能力値UP", "AP回復速度UP", "SP増加量UP");
using ItemBuffTypeUtils = SizeofEnumUtils<ITEM_BUFF_TYPE>;
using ItemBuffTypeComparer = EnumComparer<ITEM_BUFF_TYPE>;

} // namespace kelm
