#pragma once

#include "core/enums/timing_result.h"
#include "live/rules/call_info.h"
#include "live/rules/counter.h"

namespace kelm {

/// A call of the chart, in seconds of call music time.
struct CallTimingData {
    float StartTime = 0, EndTime = 0;
    bool IsTap = true;

    float Length() const { return EndTime - StartTime; }
};

/// Walks a chart's calls against the song and rates the player's answers. All times are call music times.
class CallJudge {
public:
    /// An answer further than this from the end of its call is invalid.
    static constexpr float CAN_JUDGE_DIFF_TIME = 1;

    Event<CallTimingData> OnStartTiming;
    Event<> OnEndTiming;

    /// Only `callCount` answers are judged, unless the count is ignored.
    CallJudge(List<CallInfo::Touch> touches, u32 bpm, u32 callCount);

    void SetIsIgnoreCount(bool ignore) { m_isIgnoreCount = ignore; }
    const Counter& RemainingCalls() const { return m_remaining; }
    /// The call that is open or comes next; nothing after the last.
    optional<CallTimingData> CurrentTiming() const;

    void Update(float musicTime);

    /// A pad goes down.
    void CallStart(float musicTime) { m_pressTime = musicTime; }

    /// The pad comes up after `heldSeconds`. That uses up the last call that opened, and one of the count:
    /// a tap is rated by when it was pressed, a hold by how long it lasted. Nothing once the count is spent.
    optional<TimingResult> Judge(float heldSeconds, float musicTime);

    /// The rating of an answer that is `error` seconds off.
    static TimingResult JudgeTiming(float error);

private:
    List<CallInfo::Touch> m_touches;
    float m_oneBeatTime;
    Counter m_remaining;
    int m_index = 0;
    bool m_isOpen = false;
    bool m_isIgnoreCount = false;
    optional<CallTimingData> m_unanswered;
    float m_pressTime = 0;
};

} // namespace kelm
