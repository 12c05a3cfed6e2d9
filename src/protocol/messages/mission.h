#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// Missions.
namespace kelm {

KELM_REQUEST(mission_get_list, MissionGetList, 19000, "ミッション一覧取得");
KELM_ITEM(mission_get_list_info_r, MissionGetListInfoR, 19002, "ミッション一覧",
          (List<MissionDataP>, mission_list));
KELM_ITEM(mission_achieve_r, MissionAchieveR, 19003, "ミッション達成", (List<u32>, mission_id_list));

KELM_REQUEST(mission_reward_receive, MissionRewardReceive, 19010, "ミッション報酬受取",
             (List<u32>, mission_id_list));
KELM_ITEM(mission_update_receive_flag_r, MissionUpdateReceiveFlagR, 19012, "ミッション受取フラグ更新",
          (List<u32>, mission_id_list));
/// The requested missions whose rewards were not handed out.
KELM_ITEM(mission_no_receive_r, MissionNoReceiveR, 19013, "ミッション報酬受取不可",
          (List<u32>, mission_id_list));

} // namespace kelm
