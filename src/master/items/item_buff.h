#pragma once

#include "core/enums/item_buff_effect_time_type.h"
#include "core/enums/item_buff_type.h"
#include "master/table.h"

namespace kelm {

/// What an item brought to a produce live raises.
KELM_TABLE(ItemBuff, "item_buff", (u32, ItemId, itemId), (string, ItemSimpleDetail, itemSimpleDetail),
           (ITEM_BUFF_TYPE, ItemBuffType, itemBuffType), (u32, EffectValue, effectValue), // percent
           (ITEM_BUFF_EFFECT_TIME_TYPE, EffectTimeType, effectTimeType),
           (u32, EffectTimeParam, effectTimeParam)); // seconds of music time

KELM_TABLE(ItemBuffQuest, "item_buff_quest", (u32, QuestBuffId, questBuffId));

} // namespace kelm
