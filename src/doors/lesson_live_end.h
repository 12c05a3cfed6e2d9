#pragma once

#include "base/action.h"
#include "userdata/quests/live_result_records.h"

namespace kelm {

struct LiveResultData;

/// Ends the course's live that `data` describes, won when `isClear`, through `MngLessonData`: the server is
/// told the total of the player's score record and the live's figures with the course's condition and the
/// live's continues.
void SendQuestLiveEnd(const LiveResultData& data, bool isClear, Action<Ptr<QuestLiveResultData>> onCompleted);

} // namespace kelm
