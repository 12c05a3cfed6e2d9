#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of an item.
KELM_ENUM(ITEM_TYPE, NONE, MIX, TRAINING, TALENT_MIX, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, GACHA_TICKET,
          VR_TICKET, PACK, PRODUCE);
KELM_ENUM_COMMENTS(ITEM_TYPE, "不明", "練習", "特訓", "潜在能力解放", "覚醒", "スフィア", "ライブ",
                   "スタミナ回復", "ガチャチケット", "VRチケット", "パックアイテム", "プロデュース");

} // namespace kelm
