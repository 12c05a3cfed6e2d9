#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What an item does in a card mix.
KELM_ENUM(ITEM_MIX_TYPE, NONE, ADD_EXP, POSITION_UP, POSITION_CHANGE, SIZEOF);
KELM_ENUM_COMMENTS(ITEM_MIX_TYPE, "不明", "経験値加算", "ポジションレベルアップ", "ポジションチェンジ");
using ItemMixTypeUtils = SizeofEnumUtils<ITEM_MIX_TYPE>;
using ItemMixTypeComparer = EnumComparer<ITEM_MIX_TYPE>;

} // namespace kelm
