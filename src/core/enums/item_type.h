/*
 * Classifies items by their use, from card growth to tickets and packs, with display texts.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of an item.
KELM_ENUM(ITEM_TYPE, NONE, MIX, TRAINING, TALENT_MIX, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, GACHA_TICKET,
          VR_TICKET, PACK, PRODUCE, SIZEOF);
// MIX, TRAINING and TALENT_MIX are separate here, while the text of ITEM_FILTER_FLAG::COMPOSITION
// covers all three.
KELM_ENUM_COMMENTS(ITEM_TYPE, "不明", "練習", "特訓", "潜在能力解放", "覚醒", "スフィア", "ライブ",
                   "スタミナ回復", "ガチャチケット", "VRチケット", "パックアイテム", "プロデュース");
using ItemTypeUtils = SizeofEnumUtils<ITEM_TYPE>;
using ItemTypeComparer = EnumComparer<ITEM_TYPE>;

} // namespace kelm
