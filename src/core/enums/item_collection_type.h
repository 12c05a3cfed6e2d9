#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Where the server keeps an item.
KELM_ENUM(ITEM_COLLECTION_TYPE, NONE, INVENTORY, TICKET, SPECIAL, SIZEOF);
KELM_ENUM_COMMENTS(ITEM_COLLECTION_TYPE, "不明", "インベントリ", "チケット", "特殊");
using ItemCollectionTypeUtils = SizeofEnumUtils<ITEM_COLLECTION_TYPE>;
using ItemCollectionTypeComparer = EnumComparer<ITEM_COLLECTION_TYPE>;

} // namespace kelm
