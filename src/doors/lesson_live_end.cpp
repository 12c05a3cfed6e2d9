/*
 * Reports a finished live by combining its score and figures with the condition held by the
 * current lesson.
 */
#include "doors/lesson_live_end.h"

#include "doors/produce_live_scene.h"
#include "live_rules/player_result.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

void SendQuestLiveEnd(const LiveResultData& data, bool isClear,
                      Action<Ptr<QuestLiveResultData>> onCompleted) {
    // The score record, the scene data and the lesson data are all dereferenced unchecked, so each
    // must be present before the call.
    const u32 score = static_cast<u32>(data.m_myScoreData->GetTotal());
    MngLessonData::SendQuestLiveEnd(score,
                                    ToPlayerResultData(data, data.m_cardList,
                                                       MngLessonData::Data()->Condition(),
                                                       data.m_produceLiveSceneData->m_continueCount),
                                    isClear, std::move(onCompleted));
}

} // namespace kelm
