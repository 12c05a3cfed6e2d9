/*
 * Names the effects that an item can have when used, with their display texts.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What using an item does.
KELM_ENUM(ITEM_EFFECT_TYPE, NONE, ITEM_LOTTERY, ADD_STAR, STAMINA_RECOVERY, MIX, TRAINING, TALENT_MIX,
          QUEST_BUFF, ITEM_SET, SIZEOF);
// Values 0 to 6 match ITEM_MATERIAL_TYPE, but not ITEM_TYPE, where MIX is 1 instead of 4.
KELM_ENUM_COMMENTS(ITEM_EFFECT_TYPE, "不明", "抽選", "スター増加", "スタミナ回復", "練習", "特訓",
                   "潜在能力解放", "クエストバフ", "セットアイテム");
using ItemEffectTypeUtils = SizeofEnumUtils<ITEM_EFFECT_TYPE>;
using ItemEffectTypeComparer = EnumComparer<ITEM_EFFECT_TYPE>;

} // namespace kelm
