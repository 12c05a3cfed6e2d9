#pragma once

#include "core/enums/item_buff_effect_time_type.h"
#include "core/enums/item_buff_type.h"
#include "master/table.h"

namespace kelm {

/// What an item brought to a produce live raises.
KELM_TABLE(ItemBuff, "item_buff", (u32, ItemId), (string, ItemSimpleDetail), (ITEM_BUFF_TYPE, ItemBuffType),
           (u32, EffectValue),                                                    // percent
           (ITEM_BUFF_EFFECT_TIME_TYPE, EffectTimeType), (u32, EffectTimeParam)); // seconds of music time

KELM_TABLE(ItemBuffQuest, "item_buff_quest", (u32, QuestBuffId));

} // namespace kelm
