#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What of a side an appeal effect counts for.
KELM_ENUM(APPEAL_EFFECT_RANGE, NONE, PLAYER, DECK_CARD, VOCAL, DANCE, STYLE, ALL, SIZEOF);
KELM_ENUM_COMMENTS(APPEAL_EFFECT_RANGE, "なし", "プレイヤー", "デッキ", "ボーカル", "ダンス", "スタイル",
                   "オール");
using AppealEffectRangeUtils = SizeofEnumUtils<APPEAL_EFFECT_RANGE>;
using AppealEffectRangeComparer = EnumComparer<APPEAL_EFFECT_RANGE>;

} // namespace kelm
