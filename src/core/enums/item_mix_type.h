#pragma once

#include "base/enum.h"

namespace kelm {

/// What an item does in a card mix.
KELM_ENUM(ITEM_MIX_TYPE, NONE, ADD_EXP, POSITION_UP, POSITION_CHANGE);
KELM_ENUM_COMMENTS(ITEM_MIX_TYPE, "不明", "経験値加算", "ポジションレベルアップ", "ポジションチェンジ");

} // namespace kelm
