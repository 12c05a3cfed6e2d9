/*
 * Remembers the last appeal and which side may still counter it. Recording an appeal stores it
 * with its result flags, then updates the two counter params; a change in either runs the handler
 * set in the constructor, which settles that side's run and raises its event. The per-frame update
 * takes the same path when a window expires.
 */
#include "live_rules/appeal_history.h"

#include "live_rules/appeal_data.h"

#include <utility>

namespace kelm {

PARAM_TYPE AppealHistoryManager::GetCanCounterType(PARAM_TYPE type) {
    // The cycle wraps, so style gives vocal. A type outside the list, such as NONE, gives NONE.
    const auto found = std::ranges::find(TYPE_LIST, type);
    if (found == TYPE_LIST.end()) return PARAM_TYPE::NONE;
    return std::next(found) == TYPE_LIST.end() ? TYPE_LIST.front() : *std::next(found);
}

bool AppealHistoryManager::CanCounter(PARAM_TYPE targetType, float musicTime, bool isMyUse) const {
    // Without the NONE check, an all-param appeal would match a previous all-param appeal, whose
    // counter is NONE too. The limit is inclusive: an appeal at 10.0 can still be countered at
    // 12.0.
    return targetType != PARAM_TYPE::NONE && isMyUse != m_isMyUse &&
           musicTime - m_data.UseTime <= COUNTER_TIIME && targetType == GetCanCounterType();
}

void AppealHistoryManager::SetHistory(const AppealResultData* appealData, float musicTime, bool isMyUse) {
    if (!appealData) return;
    SetHistory(appealData->TargetType(), appealData->Score(), musicTime, isMyUse);
}

void AppealHistoryManager::SetHistory(PARAM_TYPE targetType, const Scores& scores, float musicTime,
                                      bool isMyUse, optional<bool> isCounterSuccess) {
    // Must run before the fields below change, because CanCounter compares with the previous
    // appeal.
    const bool wasCounter = isCounterSuccess.value_or(CanCounter(targetType, musicTime, isMyUse));
    m_isMyUse = isMyUse;
    m_data.Set(targetType, scores, musicTime);
    // Both flags must be set before SetValidType, whose change handler reads them.
    m_isCounterTimeOver = false;
    m_isCounterSuccess = wasCounter;
    const PARAM_TYPE next = GetCanCounterType(targetType);
    SetValidType(true, isMyUse ? PARAM_TYPE::NONE : next);
    SetValidType(false, isMyUse ? next : PARAM_TYPE::NONE);
}

void AppealHistoryManager::DoUpdate(float musicTime) {
    if (m_myCounterValidType.Value() == PARAM_TYPE::NONE &&
        m_rivalCounterValidType.Value() == PARAM_TYPE::NONE)
        return;
    if (musicTime - m_data.UseTime <= COUNTER_TIIME) return;
    m_isCounterSuccess = false;
    m_isCounterTimeOver = true;
    SetValidType(true, PARAM_TYPE::NONE);
    SetValidType(false, PARAM_TYPE::NONE);
}

void AppealHistoryManager::Dispose() {
    OnChangedCounterValidTypeForMy.Clear();
    OnChangedCounterValidTypeForRival.Clear();
}

AppealHistoryManager::AppealHistoryManager() {
    // The manager is never copied or moved, so the handlers may keep it.
    m_myCounterValidType.mChanged = [this] { OnChangedValidType(true); };
    m_rivalCounterValidType.mChanged = [this] { OnChangedValidType(false); };
}

void AppealHistoryManager::SetValidType(bool isMine, PARAM_TYPE type) {
    (isMine ? m_myCounterValidType : m_rivalCounterValidType).SetValueIfNotEqual(type);
}

void AppealHistoryManager::OnChangedValidType(bool isMine) {
    // Only a param going back to NONE settles a run; opening a window just raises the event. If
    // the rival appeals on vocal and my dance answers in time, my param goes from dance to NONE
    // and my run grows by one.
    if ((isMine ? m_myCounterValidType : m_rivalCounterValidType).Value() == PARAM_TYPE::NONE) {
        Counter& run = isMine ? MyContinuousCounterCount : RivalContinuousCounterCount;
        // A window that ran out resets the run; then a counter adds to it, and anything else resets it.
        if (m_isCounterTimeOver) run.Init();
        if (m_isCounterSuccess)
            run.Increment();
        else
            run.Init();
    }
    (isMine ? OnChangedCounterValidTypeForMy : OnChangedCounterValidTypeForRival)();
}

} // namespace kelm
