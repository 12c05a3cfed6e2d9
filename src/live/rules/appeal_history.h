#pragma once

#include "live/rules/counter.h"
#include "live/rules/per_param.h"

namespace kelm {

/// Whether an appeal counters the one before it, and that one's scores.
struct CounterInfo {
    bool IsSuccess = false;
    Scores CounteredScores;

    /// What the counter takes over: half.
    i32 Share(PARAM_TYPE type) const { return IsSuccess ? CounteredScores[type] / 2 : 0; }
};

/// Remembers a live's last appeal. For two seconds the other side can counter it on the next param of the
/// cycle vocal, dance, style. `isMyUse` tells my side from the rival; times are music times.
class AppealHistoryManager {
public:
    static constexpr float COUNTER_TIME = 2;

    Event<> OnChangedCounterValidTypeForMy, OnChangedCounterValidTypeForRival;
    /// A side's run of counters. It ends with an answer that is no counter, or with none in time.
    Counter MyContinuousCounterCount{0, 99}, RivalContinuousCounterCount{0, 99};

    /// The param that counters an appeal on `type`; an appeal on all params has none.
    static PARAM_TYPE GetCanCounterType(PARAM_TYPE type);

    /// The param on which that side can counter now, or `NONE`.
    PARAM_TYPE MyCounterValidType() const { return m_myValidType; }
    PARAM_TYPE RivalCounterValidType() const { return m_rivalValidType; }

    bool CanCounter(PARAM_TYPE targetType, float musicTime, bool isMyUse) const;
    CounterInfo GetHistoryData(PARAM_TYPE targetType, float musicTime, bool isMyUse) const {
        return {CanCounter(targetType, musicTime, isMyUse), m_scores};
    }

    /// Records an appeal. Whether it was a counter is worked out here, unless a room has already said.
    void SetHistory(PARAM_TYPE targetType, const Scores& scores, float musicTime, bool isMyUse,
                    optional<bool> isCounterSuccess = {});

    /// Closes a window that has run out.
    void DoUpdate(float musicTime);

private:
    void SetValidType(bool isMine, PARAM_TYPE type, bool wasCounter);

    PARAM_TYPE m_targetType{};
    Scores m_scores;
    float m_usedTime = 0;
    bool m_isMyUse = false;
    PARAM_TYPE m_myValidType{}, m_rivalValidType{};
};

} // namespace kelm
