#pragma once

#include "core/enums/event_status.h"
#include "protocol/message.h"
#include "protocol/records/ranking_records.h"

// Producer rankings and the election. An id of 0 means that none is being held.
namespace kelm {

KELM_REQUEST(ranking_get, RankingGet, 21000, "ランキング取得");
KELM_ITEM(ranking_get_info_r, RankingGetInfoR, 21002, "ランキング取得", (u32, ranking_group_id),
          (EVENT_STATUS, event_status, EventStatus), (u32, begin_time), (u32, end_time),
          (u32, calc_begin_time), (u32, calc_end_time));
KELM_REQUEST(ranking_ticket_check, RankingTicketCheck, 21010, "ランキングチケット確認", (u32, ranking_id));
KELM_REQUEST(ranking_producer_get_list, RankingProducerGetList, 21200, "プロデューサーランキング取得",
             (u32, ranking_id));
KELM_ITEM(ranking_producer_get_list_info_r, RankingProducerGetListInfoR, 21202,
          "プロデューサーランキング取得", (SelfRankingDataP, self_ranking_data),
          (List<ProducerRankingDataP>, ranking_list));
KELM_REQUEST(ranking_chara_producer_get_list, RankingCharaProducerGetList, 21300,
             "キャラ別プロデューサーランキング取得", (u32, ranking_id), (u32, chara_id));
KELM_ITEM(ranking_chara_producer_get_list_info_r, RankingCharaProducerGetListInfoR, 21302,
          "キャラ別プロデューサーランキング取得", (SelfRankingDataP, self_ranking_data),
          (List<ProducerRankingDataP>, ranking_list));

KELM_REQUEST(election_get, ElectionGet, 21003, "総選挙取得");
KELM_ITEM(election_get_info_r, ElectionGetInfoR, 21005, "総選挙取得", (u32, ranking_id),
          (EVENT_STATUS, event_status, EventStatus), (u32, begin_time), (u32, end_time),
          (u32, calc_begin_time), (u32, calc_end_time));
KELM_REQUEST(ranking_election_get_list, RankingElectionGetList, 21400, "総選挙ランキング取得",
             (u32, ranking_id));
KELM_ITEM(ranking_election_get_list_info_r, RankingElectionGetListInfoR, 21402, "総選挙ランキング取得",
          (List<ElectionRankingDataP>, ranking_list));
KELM_REQUEST(ranking_election_vote, RankingElectionVote, 21410, "総選挙投票", (u32, ranking_id),
             (u32, chara_id), (u32, votes));
KELM_REQUEST(ranking_election_get_result, RankingElectionGetResult, 21420, "総選挙結果取得",
             (u32, ranking_id));
KELM_ITEM(ranking_election_get_result_info_r, RankingElectionGetResultInfoR, 21422, "総選挙結果取得",
          (List<ElectionRankingResultDataP>, ranking_list));

} // namespace kelm
