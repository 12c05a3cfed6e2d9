/*
 * Declares the records for ranking rows, for what a ranking pays out and for events. The group
 * result and the event result each hold the same kind of detail record through a shared value,
 * while the rows carry their own rank and score. The detail record comes first because the two
 * results name it as a field type.
 */
#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/event_status.h"
#include "core/enums/event_type.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/social_records.h"

namespace kelm {

KELM_RECORD(RankingDetailDataP, (u32, rank, "r"), (u64, point, "p"), (List<RewardDataP>, reward_list, "rl"),
            (List<u32>, add_title_list, "atl"), (List<u32>, delete_title_list, "dtl"));

/// A copy shares the detail record, as does the event form.
KELM_RECORD(RankingResultDataP, (u32, ranking_group_id, "rgi"),
            (SharedValue<RankingDetailDataP>, ranking_detail_data, "rrd"));

// Differs from `RankingResultDataP` in being tied to an event, whose name it brings along; the
// detail uses the same key, "rrd", in both.
KELM_RECORD(EventRankingResultDataP, (u32, event_id, "ei"), (string, event_name, "en"),
            (SharedValue<RankingDetailDataP>, ranking_detail_data, "rrd"));

/// A copy shares the user summary.
KELM_RECORD(RankingDataP, (u32, rank, "r"), (SharedValue<UserSummaryDataP>, user_summary_data, "u"),
            (u64, point, "p"));

// Rank and points use the same keys as in `RankingDataP`, but there is no user summary.
KELM_RECORD(SelfRankingDataP, (u32, rank, "r"), (u64, point, "p"));

/// A copy shares the user summary.
KELM_RECORD(ProducerRankingDataP, (u32, rank, "r"), (SharedValue<UserSummaryDataP>, user_summary_data, "u"),
            (u64, point, "p"));

KELM_RECORD(ElectionRankingDataP, (u32, rank, "r"), (u32, chara_id, "c"), (u64, votes, "v"));

// The change is signed, unlike the other numbers here, and holds -128 to 127.
KELM_RECORD(ElectionRankingResultDataP, (u32, rank, "r"), (i8, rank_change, "rc"), (u32, chara_id, "c"),
            (u64, votes, "v"));

// The keys are close to each other: "et" is the end time, "evt" the type and "es" the status.
KELM_RECORD(EventDataP, (u32, event_id, "e"), (string, event_name, "evn"),
            (EVENT_TYPE, event_type, "evt", EventType), (u8, event_ranking_flag, "erf"),
            (EVENT_STATUS, event_status, "es", EventStatus), (string, sprite_name, "sn"),
            (u32, begin_time, "bt"), (u32, end_time, "et"), (u32, calc_begin_time, "cbt"),
            (u32, calc_end_time, "cet"));

} // namespace kelm
