#pragma once

#include "base/enum.h"

namespace kelm {

/// Where the server keeps an item.
KELM_ENUM(ITEM_COLLECTION_TYPE, NONE, INVENTORY, TICKET, SPECIAL);
KELM_ENUM_COMMENTS(ITEM_COLLECTION_TYPE, "不明", "インベントリ", "チケット", "特殊");

} // namespace kelm
