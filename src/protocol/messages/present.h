#pragma once

#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/reward_records.h"

// The present box.
namespace kelm {

KELM_REQUEST(present_get_list, PresentGetList, 8010, "プレゼント一覧取得");
KELM_ITEM(present_get_list_info_r, PresentGetListInfoR, 8012, "プレゼント一覧",
          (List<PresentDataP>, present_list));
KELM_REQUEST(present_get_history, PresentGetHistory, 8013, "プレゼント履歴取得");
KELM_ITEM(present_get_history_info_r, PresentGetHistoryInfoR, 8015, "プレゼント履歴",
          (List<PresentDataP>, present_list));
KELM_REQUEST(present_read, PresentRead, 8020, "プレゼント既読", (List<u64>, present_uniqid_list));
KELM_REQUEST(present_receive, PresentReceive, 8030, "プレゼント受取", (List<u64>, present_uniqid_list));
KELM_ITEM(present_receive_info_r, PresentReceiveInfoR, 8032, "プレゼント受取情報", (u8, unable_receive_flag),
          (List<u64>, receive_present_uniqid_list), (List<CostumeDataP>, already_get_costume_list));

} // namespace kelm
