#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The growth operations that an item can feed.
KELM_ENUM(ITEM_MATERIAL_TYPE, NONE, ITEM_LOTTERY, ADD_STAR, STAMINA_RECOVERY, MIX, TRAINING, TALENT_MIX,
          SIZEOF);
KELM_ENUM_COMMENTS(ITEM_MATERIAL_TYPE, "不明", "アイテム抽選", "スター増加", "スタミナ回復", "練習", "特訓",
                   "潜在能力解放");
using ItemMaterialTypeUtils = SizeofEnumUtils<ITEM_MATERIAL_TYPE>;
using ItemMaterialTypeComparer = EnumComparer<ITEM_MATERIAL_TYPE>;

} // namespace kelm
