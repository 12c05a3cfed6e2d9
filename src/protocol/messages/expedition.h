#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// Expeditions.
namespace kelm {

KELM_ITEM(expedition_data_r, ExpeditionDataR, 20002, "遠征データ", (ExpeditionDataP, expedition_data));

KELM_REQUEST(expedition_get_list, ExpeditionGetList, 20050, "遠征一覧取得");
KELM_ITEM(expedition_get_list_info_r, ExpeditionGetListInfoR, 20052, "遠征一覧取得",
          (List<u32>, expedition_id_list));
KELM_REQUEST(expedition_check, ExpeditionCheck, 20000, "遠征確認", (u32, expedition_id));
KELM_REQUEST(expedition_run, ExpeditionRun, 20020, "遠征実行", (u32, expedition_id),
             (List<u64>, card_uniqid_list));
KELM_REQUEST(expedition_immediate_complete, ExpeditionImmediateComplete, 20040, "遠征即時完了",
             (u32, expedition_id));
KELM_QUERY(expedition_reward_receive_check, ExpeditionRewardReceiveCheck, 20032, "遠征報酬受取確認",
           KELM_SENDS((u32, expedition_id)), KELM_GETS((u8, present_over_flag)));
KELM_REQUEST(expedition_reward_receive, ExpeditionRewardReceive, 20030, "遠征報酬受取", (u32, expedition_id));

} // namespace kelm
