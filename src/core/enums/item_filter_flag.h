/*
 * Sorts items into the groups that a filter offers, with a text for each group.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The filter group of an item.
KELM_ENUM(ITEM_FILTER_FLAG, NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE, OTHER, SIZEOF);
// The values run in sequence and are not bits: COMPOSITION | AWAKE is 1 | 2 = 3, which is SPHERE.
KELM_ENUM_COMMENTS(ITEM_FILTER_FLAG, "不明", "練習・特訓・潜在能力解放", "覚醒", "スフィア", "ライブ",
                   "スタミナ回復", "プロデュース", "その他");
using ItemFilterFlagUtils = SizeofEnumUtils<ITEM_FILTER_FLAG>;
using ItemFilterFlagComparer = EnumComparer<ITEM_FILTER_FLAG>;

} // namespace kelm
