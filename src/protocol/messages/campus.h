#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// The campus and its events.
namespace kelm {

KELM_REQUEST(campus_event_check, CampusEventCheck, 24000, "学園イベント確認");
KELM_ITEM(campus_event_list_r, CampusEventListR, 24002, "学園イベント一覧",
          (List<CampusAreaDataP>, campus_area_data_list));
KELM_REQUEST(campus_event_end, CampusEventEnd, 24010, "学園イベント終了", (u32, campus_area_id));
KELM_ITEM(update_campus_area_r, UpdateCampusAreaR, 24100, "学園エリア更新", (CampusAreaDataP, campus_area));

} // namespace kelm
