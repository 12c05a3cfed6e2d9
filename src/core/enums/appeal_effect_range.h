#pragma once

#include "base/enum.h"

namespace kelm {

/// What of a side an appeal effect counts for.
KELM_ENUM(APPEAL_EFFECT_RANGE, NONE, PLAYER, DECK_CARD, VOCAL, DANCE, STYLE, ALL);
KELM_ENUM_COMMENTS(APPEAL_EFFECT_RANGE, "なし", "プレイヤー", "デッキ", "ボーカル", "ダンス", "スタイル",
                   "オール");

} // namespace kelm
