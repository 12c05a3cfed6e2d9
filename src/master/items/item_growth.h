#pragma once

#include "core/enums/item_mix_type.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "master/table.h"

namespace kelm {

// What an item gives, and what it costs in coins, as material for the three ways of growing a card.

KELM_TABLE(ItemMix, "item_mix", (u32, ItemId, itemId), (u32, UseCoin, useCoin), (u32, AddExp, addExp),
           (PARAM_TYPE, ParamType, paramType), (POSITION_TYPE, PositionType, positionType),
           (ITEM_MIX_TYPE, ItemMixType, itemMixType));
KELM_TABLE(ItemTraining, "item_training", (u32, ItemId, itemId), (u32, UseCoin, useCoin),
           (u32, AddRank, addRank));
/// The success rate added for each rarity of the base card, in hundredths of a percent.
KELM_TABLE(ItemTalent, "item_talent", (u32, ItemId, itemId), (u32, UseCoin, useCoin),
           (u32, AddRateN, addRateN), (u32, AddRateR, addRateR), (u32, AddRateSr, addRateSr),
           (u32, AddRateSsr, addRateSsr));

} // namespace kelm
