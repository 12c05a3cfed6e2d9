/*
 * Remembers the last appeal and which side may answer it on which param. Recording an appeal
 * closes the window of the side that played it and opens one for the other side, if the appeal has
 * a countering param. `SetValidType` makes each change of a window, and a closing one either
 * extends or resets that side's run of counters.
 */
#include "live/rules/appeal_history.h"

#include <utility>

namespace kelm {

PARAM_TYPE AppealHistoryManager::GetCanCounterType(PARAM_TYPE type) {
    return PerParam<PARAM_TYPE>{PARAM_TYPE::DANCE, PARAM_TYPE::STYLE, PARAM_TYPE::VOCAL}.Get(type);
}

bool AppealHistoryManager::CanCounter(PARAM_TYPE targetType, float musicTime, bool isMyUse) const {
    // The limit is inclusive: a vocal appeal at 30 can be countered on dance at 32, but not at
    // 32.1.
    return targetType != PARAM_TYPE::NONE && isMyUse != m_isMyUse && musicTime - m_usedTime <= COUNTER_TIME &&
           targetType == GetCanCounterType(m_targetType);
}

void AppealHistoryManager::SetHistory(PARAM_TYPE targetType, const Scores& scores, float musicTime,
                                      bool isMyUse, optional<bool> isCounterSuccess) {
    // Has to be worked out before the fields below are overwritten, since `CanCounter` compares
    // with the previous appeal.
    const bool wasCounter = isCounterSuccess.value_or(CanCounter(targetType, musicTime, isMyUse));
    m_targetType = targetType;
    m_scores = scores;
    m_usedTime = musicTime;
    m_isMyUse = isMyUse;
    for (const bool isMine : {true, false})
        SetValidType(isMine, isMine == isMyUse ? PARAM_TYPE::NONE : GetCanCounterType(targetType),
                     wasCounter);
}

void AppealHistoryManager::DoUpdate(float musicTime) {
    if (musicTime - m_usedTime <= COUNTER_TIME) return;
    for (const bool isMine : {true, false}) SetValidType(isMine, PARAM_TYPE::NONE, false);
}

void AppealHistoryManager::SetValidType(bool isMine, PARAM_TYPE type, bool wasCounter) {
    // An unchanged type stops here, so the repeated calls after a window has run out neither reset
    // the run again nor raise the event.
    if (std::exchange(isMine ? m_myValidType : m_rivalValidType, type) == type) return;
    if (type == PARAM_TYPE::NONE) {
        Counter& run = isMine ? MyContinuousCounterCount : RivalContinuousCounterCount;
        if (wasCounter)
            run.Increment();
        else
            run.Init();
    }
    (isMine ? OnChangedCounterValidTypeForMy : OnChangedCounterValidTypeForRival)();
}

} // namespace kelm
