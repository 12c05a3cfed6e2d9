#pragma once

#include "base/action.h"
#include "base/ptr.h"

namespace kelm {

struct LiveResultData;
class QuestLiveResultData;

namespace MngLessonData {

/// Reports the end of the course's live: the player's total score, whether it was won, and the live's record
/// with the course's condition and the live's continues. The live's result lives above the player state, so
/// this form stands here; it hands on to the one that takes the record.
void SendQuestLiveEnd(const LiveResultData& data, bool isClear, Action<Ptr<QuestLiveResultData>> onCompleted);

} // namespace MngLessonData
} // namespace kelm
