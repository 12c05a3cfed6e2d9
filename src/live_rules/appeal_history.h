#pragma once

#include "base/event.h"
#include "core/selectable.h"
#include "live_rules/counter.h"
#include "live_rules/per_param.h"

namespace kelm {

struct AppealResultData;

/// Whether an appeal counters the one before it, and that one's scores.
struct CounterInfo {
    bool IsSuccess = false;
    Scores CounteredScores;

    CounterInfo() = default;
    CounterInfo(bool isCounter, i32 vocal, i32 dance, i32 style)
        : IsSuccess(isCounter), CounteredScores{vocal, dance, style} {}
    CounterInfo(bool isCounter, const Scores& scores = {}) : IsSuccess(isCounter), CounteredScores(scores) {}

    /// What the counter takes over: half, truncated toward zero.
    i32 Share(PARAM_TYPE type) const { return IsSuccess ? CounteredScores[type] / 2 : 0; }
    i32 Vocal() const { return Share(PARAM_TYPE::VOCAL); }
    i32 Dance() const { return Share(PARAM_TYPE::DANCE); }
    i32 Style() const { return Share(PARAM_TYPE::STYLE); }
};

/// The last appeal of a live: its target (`NONE` for all params, and before the first), scores and music
/// time.
struct AppealHistoryData {
    PARAM_TYPE TargetType{};
    Scores Score;
    float UseTime = 0;

    i32 VocalScore() const { return Score.Vocal; }
    i32 DanceScore() const { return Score.Dance; }
    i32 StyleScore() const { return Score.Style; }

    void Set(PARAM_TYPE targetType, const Scores& scores, float useTime) {
        TargetType = targetType;
        Score = scores;
        UseTime = useTime;
    }
    CounterInfo CreateCounterInfo(bool isCounter) const { return {isCounter, Score}; }
};

/// Remembers a live's last appeal. For two seconds the other side can counter it on the next param of the
/// cycle vocal, dance, style. `isMyUse` tells my side from the rival; times are music times.
class AppealHistoryManager {
public:
    static constexpr float COUNTER_TIIME = 2;
    static constexpr float COUNTER_TIME = COUNTER_TIIME;
    /// The counter cycle.
    static constexpr std::array TYPE_LIST = PARAM_TYPES;

    /// For every change of that side's counter param, `NONE` included.
    Event<> OnChangedCounterValidTypeForMy, OnChangedCounterValidTypeForRival;
    /// A side's run of counters. It ends with an answer that is no counter, or with none in time.
    Counter MyContinuousCounterCount{0, 99}, RivalContinuousCounterCount{0, 99};

    /// The param that counters an appeal on `type`; an appeal on all params has none.
    static PARAM_TYPE GetCanCounterType(PARAM_TYPE type);
    /// The param that counters the last appeal.
    PARAM_TYPE GetCanCounterType() const { return GetCanCounterType(m_data.TargetType); }

    AppealHistoryManager();
    AppealHistoryManager(const AppealHistoryManager&) = delete;
    AppealHistoryManager& operator=(const AppealHistoryManager&) = delete;

    /// The param on which that side can counter now, or `NONE`.
    const Selectable<PARAM_TYPE>& MyCounterValidType() const { return m_myCounterValidType; }
    /// For the hand, whose cards drop its change event as they go.
    Selectable<PARAM_TYPE>& MyCounterValidType() { return m_myCounterValidType; }
    const Selectable<PARAM_TYPE>& RivalCounterValidType() const { return m_rivalCounterValidType; }
    const AppealHistoryData& Data() const { return m_data; }

    bool CanCounter(PARAM_TYPE targetType, float musicTime, bool isMyUse) const;
    /// The answer for an appeal about to be requested.
    CounterInfo GetHistoryData(PARAM_TYPE targetType, float musicTime, bool isMyUse) const {
        return m_data.CreateCounterInfo(CanCounter(targetType, musicTime, isMyUse));
    }

    /// Records an applied appeal, and works out whether it countered the one before; null is ignored.
    void SetHistory(const AppealResultData* appealData, float musicTime, bool isMyUse);
    /// Records an appeal. Whether it was a counter is worked out here, unless a room has already said.
    void SetHistory(PARAM_TYPE targetType, const Scores& scores, float musicTime, bool isMyUse,
                    optional<bool> isCounterSuccess = {});

    /// Closes a window that has run out.
    void DoUpdate(float musicTime);
    /// Drops the listeners.
    void Dispose();

private:
    void SetValidType(bool isMine, PARAM_TYPE type);
    /// Runs for every change of that side's counter param.
    void OnChangedValidType(bool isMine);

    AppealHistoryData m_data;
    bool m_isMyUse = false;
    bool m_isCounterSuccess = false;
    bool m_isCounterTimeOver = false;
    Selectable<PARAM_TYPE> m_myCounterValidType{PARAM_TYPE::NONE}, m_rivalCounterValidType{PARAM_TYPE::NONE};
};

} // namespace kelm
