#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The player's currencies: coins, friend points, gems and battle medals.
KELM_ENUM(CURRENCY_TYPE, NONE, FREE, FRIEND, BILLING, BATTLE_MEDAL, SIZEOF);
KELM_ENUM_COMMENTS(CURRENCY_TYPE, "不明", "ゲーム内通貨", "フレンドポイント", "課金通貨", "対戦メダル");
using CurrencyTypeUtils = SizeofEnumUtils<CURRENCY_TYPE>;
using CurrencyTypeComparer = EnumComparer<CURRENCY_TYPE>;

} // namespace kelm
