#pragma once

#include "base/action.h"
#include "userdata/quests/lesson_data.h"
#include "userdata/quests/live_result_records.h"
#include "userdata/quests/quest_result_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {
class LessonEventData;
struct LoadDataP;
} // namespace kelm

/// The produce course in progress. The server owns it and pushes each new state, also after a restart;
/// offline this manager plays the server's part. A refusal opens an error dialog and never calls back.
namespace kelm::MngLessonData {

/// Neither is ever null; they are invalid when there is no course, or no supporter.
Ptr<LessonData> Data();
Ptr<kelm::SupportUserData> SupportUserData();
/// A course is in progress.
inline bool IsSuspend() {
    return Data()->IsValid();
}

/// Starts a course with the main deck. `support` may be null.
void SendQuestReceive(const Ptr<QuestData>& quest, const Ptr<kelm::SupportUserData>& support,
                      Action<> onCompleted);
void SendQuestSetLessonPolicy(LESSON_POLICY_TYPE policy, bool isHot, Action<> onCompleted);
void SendQuestLessonChange(int memberIndex, u32 lessonId, Action<> onCompleted);

/// Each spends a turn, and calls back with the course as it was before.
void SendQuestLesson(Action<Ptr<LessonData>> onCompleted);
void SendQuestLessonAll(u32 lessonId, Action<Ptr<LessonData>> onCompleted);
void SendQuestLessonRest(Action<Ptr<LessonData>> onCompleted);
void SendQuestLessonConditionAdjust(Action<Ptr<LessonData>> onCompleted);
/// Each calls back with null if nothing happened.
void SendQuestLessonCharaEvent(int selectNum, Action<Ptr<LessonEventData>> onCompleted);
void SendQuestLessonGuestEvent(Action<Ptr<LessonEventData>> onCompleted);

void SendQuestLiveRehearsal(u32 liveId, Action<> onCompleted);
void SendQuestLiveStart(u32 liveId, u32 musicId, const List<u64>& buffItemUniqIds, Action<> onCompleted);
void SendQuestLiveSkip(u32 liveId, u32 musicId, Action<Ptr<ProduceLiveSkipData>> onCompleted);
/// Ends a live of the course: `score` is the total of the player's score record, `result` what the server is
/// told of the live. A finished live's own record is turned into these by `kelm::SendQuestLiveEnd`.
void SendQuestLiveEnd(u32 score, const PlayerResultData& result, bool isClear,
                      Action<Ptr<QuestLiveResultData>> onCompleted);
void SendQuestContinue(Action<> onCompleted);
void SendQuestContinueBuff(u32 continueBuffId, Action<> onCompleted);

/// Ends the course as cleared. Online, `Data` still holds it during the callback.
void SendQuestResultClear(Action<Ptr<QuestResultData>> onCompleted);
/// Gives it up.
void SendQuestResultFailure(Action<> onCompleted);
/// Discards it.
void SendQuestSuspendDelete(Action<> onCompleted);

/// Takes the course that the login's payload carries, if any, and its supporter.
void OnRecvLoadData(const Ptr<LoadDataP>& data);
/// No course and no supporter.
void Init();
void Clear();
void RegisterNotify();

} // namespace kelm::MngLessonData
