#pragma once

#include "protocol/message.h"
#include "protocol/records/ranking_records.h"

// Events and their rankings.
namespace kelm {

KELM_REQUEST(event_get_list, EventGetList, 22000, "イベント一覧取得");
KELM_ITEM(event_get_list_info_r, EventGetListInfoR, 22002, "イベント一覧取得",
          (List<EventDataP>, event_list));
KELM_ITEM(event_update_point_r, EventUpdatePointR, 22010, "イベントポイント更新", (u64, point),
          (u32, add_point));
KELM_QUERY(event_ranking_get_self_near, EventRankingGetSelfNear, 22100, "イベントランキング取得(自分周辺)",
           KELM_SENDS((u32, event_id)), KELM_GETS((List<RankingDataP>, ranking_list)));
KELM_QUERY(event_ranking_get_range, EventRankingGetRange, 22110, "イベントランキング取得(範囲)",
           KELM_SENDS((u32, event_id), (u32, rank_start)), KELM_GETS((List<RankingDataP>, ranking_list)));

} // namespace kelm
