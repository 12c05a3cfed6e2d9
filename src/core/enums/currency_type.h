#pragma once

#include "base/enum.h"

namespace kelm {

/// The player's currencies: coins, friend points, gems and battle medals.
KELM_ENUM(CURRENCY_TYPE, NONE, FREE, FRIEND, BILLING, BATTLE_MEDAL);
KELM_ENUM_COMMENTS(CURRENCY_TYPE, "不明", "ゲーム内通貨", "フレンドポイント", "課金通貨", "対戦メダル");
using CurrencyTypeUtils = EnumUtils<CURRENCY_TYPE>;
using CurrencyTypeComparer = EnumComparer<CURRENCY_TYPE>;

} // namespace kelm
