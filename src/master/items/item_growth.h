#pragma once

#include "core/enums/item_mix_type.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "master/table.h"

namespace kelm {

// What an item gives, and what it costs in coins, as material for the three ways of growing a card.

KELM_TABLE(ItemMix, "item_mix", (u32, ItemId), (u32, UseCoin), (u32, AddExp), (PARAM_TYPE, ParamType),
           (POSITION_TYPE, PositionType), (ITEM_MIX_TYPE, ItemMixType));
KELM_TABLE(ItemTraining, "item_training", (u32, ItemId), (u32, UseCoin), (u32, AddRank));
/// The success rate added for each rarity of the base card, in hundredths of a percent.
KELM_TABLE(ItemTalent, "item_talent", (u32, ItemId), (u32, UseCoin), (u32, AddRateN), (u32, AddRateR),
           (u32, AddRateSr), (u32, AddRateSsr));

} // namespace kelm
