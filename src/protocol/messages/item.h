#pragma once

#include "protocol/message.h"
#include "protocol/records/player_records.h"

// Owned items.
namespace kelm {

KELM_REQUEST(item_use, ItemUse, 7020, "アイテム使用", (u64, item_uniqid));

KELM_ITEM(item_insert_r, ItemInsertR, 7000, "アイテム追加", (List<ItemDataP>, item_list));
KELM_ITEM(item_remove_r, ItemRemoveR, 7001, "アイテム削除", (List<u64>, item_uniqid_list));
KELM_ITEM(item_update_amount_r, ItemUpdateAmountR, 7002, "アイテム個数更新",
          (List<ItemUpdateDataP>, item_list));

} // namespace kelm
