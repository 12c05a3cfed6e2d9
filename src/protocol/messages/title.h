#pragma once

#include "protocol/message.h"

// The producer's titles.
namespace kelm {

KELM_REQUEST(title_get_list, TitleGetList, 13010, "称号一覧取得");
KELM_ITEM(title_get_list_info_r, TitleGetListInfoR, 13012, "称号一覧取得", (List<u32>, title_list));
KELM_ITEM(title_insert_r, TitleInsertR, 13000, "称号追加", (List<u32>, title_list));
KELM_ITEM(title_remove_r, TitleRemoveR, 13001, "称号削除", (List<u32>, title_list));

} // namespace kelm
