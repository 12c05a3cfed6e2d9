#pragma once

#include "live_rules/live_result_data.h"
#include "userdata/quests/live_result_records.h"

namespace kelm {

/// What the server is told of the local side's live: its points, rates and counts, and `cards`. Negative
/// figures count as 0.
PlayerResultData ToPlayerResultData(const LiveResultData& result, PtrList<CardData> cards, u16 condition = 0,
                                    u32 continueCount = 0);

} // namespace kelm
