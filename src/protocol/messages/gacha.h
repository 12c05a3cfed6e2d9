#pragma once

#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/shop_records.h"

// Gachas. The server decides what a draw gives.
namespace kelm {

KELM_REQUEST(gacha_get_list, GachaGetList, 9000, "ガチャ一覧取得");
KELM_ITEM(gacha_get_list_info_r, GachaGetListInfoR, 9002, "ガチャ一覧データ", (List<GachaDataP>, gacha_list),
          (List<GachaHistoryDataP>, gacha_history_list));
KELM_REQUEST(gacha_get_rate, GachaGetRate, 9020, "ガチャ提供割合取得", (u32, lineup_id));
KELM_ITEM(gacha_get_rate_info_r, GachaGetRateInfoR, 9022, "ガチャ提供割合取得",
          (GachaRateDataP, gacha_rate_data));

KELM_REQUEST(gacha_run, GachaRun, 9010, "ガチャ実行", (u32, gacha_id), (u8, discharge_num));
KELM_REQUEST(gacha_run_ticket, GachaRunTicket, 9012, "ガチャ実行(チケット使用)", (u32, gacha_id),
             (u8, discharge_num));
KELM_REQUEST(gacha_run_once, GachaRunOnce, 9014, "ガチャ実行(1日1回)", (u32, gacha_id));
/// Comes with each of the three draws.
KELM_ITEM(gacha_result_info_r, GachaResultInfoR, 9003, "ガチャ結果", (List<RewardCardDataP>, card_list),
          (List<RewardItemDataP>, item_list), (List<CurrencyDataP>, currency_list));
KELM_ITEM(gacha_history_insert_r, GachaHistoryInsertR, 9004, "ガチャ履歴追加",
          (List<GachaHistoryDataP>, gacha_history_list));

} // namespace kelm
