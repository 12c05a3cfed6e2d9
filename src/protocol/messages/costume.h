#pragma once

#include "protocol/message.h"
#include "protocol/records/card_records.h"

// Saved outfits and owned costumes.
namespace kelm {

KELM_REQUEST(set_costume_set, SetCostumeSet, 5010, "衣装セット保存", (CostumeSetDataP, costume_set));
KELM_REQUEST(load_costume_set, LoadCostumeSet, 5020, "衣装セット読込", (u64, card_uniqid), (u32, chara_id),
             (u8, set_num));
KELM_ITEM(load_costume_set_info_r, LoadCostumeSetInfoR, 5022, "衣装セットカード情報", (CardDataP, card_data));
KELM_REQUEST(get_costume_set_list, GetCostumeSetList, 5030, "衣装セット一覧取得", (u32, chara_id));
KELM_ITEM(get_costume_set_list_info_r, GetCostumeSetListInfoR, 5032, "衣装セット一覧取得",
          (List<CostumeSetDataP>, costume_list));
KELM_REQUEST(delete_costume_set, DeleteCostumeSet, 5040, "衣装セット削除", (u8, set_num), (u32, chara_id));
KELM_REQUEST(set_costume_set_name, SetCostumeSetName, 5050, "衣装セット名設定", (u32, chara_id),
             (u8, set_num), (string, set_name));

KELM_ITEM(costume_insert_r, CostumeInsertR, 5900, "衣装追加", (List<CostumeDataP>, costume_list));
KELM_ITEM(costume_update_r, CostumeUpdateR, 5901, "衣装更新", (List<CostumeDataP>, costume_list));
KELM_ITEM(already_get_costume_r, AlreadyGetCostumeR, 5902, "取得済み衣装",
          (List<CostumeDataP>, already_get_costume_list));

} // namespace kelm
