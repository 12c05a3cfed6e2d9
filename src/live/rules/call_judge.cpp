/*
 * Steps through the calls one at a time as `Update` is given the music time, and rates an answer
 * when the pad comes up. A call stays answerable after its end, until it is answered or the next
 * one opens.
 */
#include "live/rules/call_judge.h"

#include "base/numeric.h"
#include "live/rules/beat_event_scheduler.h"

namespace kelm {

CallJudge::CallJudge(List<CallInfo::Touch> touches, u32 bpm, u32 callCount)
    : m_touches(std::move(touches)), m_oneBeatTime(OneBeatTime(bpm)),
      m_remaining(ToInt(callCount), 0, ToInt(callCount)) {}

optional<CallTimingData> CallJudge::CurrentTiming() const {
    if (!m_touches.HasIndex(m_index)) return std::nullopt;
    const CallInfo::Touch& touch = m_touches[m_index];
    return CallTimingData{touch.StartBeat * m_oneBeatTime, touch.EndBeat * m_oneBeatTime, touch.IsTap()};
}

void CallJudge::Update(float musicTime) {
    const optional<CallTimingData> timing = CurrentTiming();
    if (!timing) return;
    if (!m_isOpen && musicTime >= timing->StartTime) {
        m_isOpen = true;
        m_unanswered = timing;
        OnStartTiming(*timing);
    }
    // Not an `else`: a late update can open and close a call at once. The index moves before the
    // event, so handlers already see the next call in `CurrentTiming`.
    if (musicTime >= timing->EndTime) {
        m_isOpen = false;
        ++m_index;
        OnEndTiming();
    }
}

optional<TimingResult> CallJudge::Judge(float heldSeconds, float musicTime) {
    // The decrement comes first, so the count runs down even while it is ignored.
    if (!m_remaining.Decrement() && !m_isIgnoreCount) return std::nullopt;
    const optional<CallTimingData> call = std::exchange(m_unanswered, std::nullopt);
    if (!call || std::abs(call->EndTime - musicTime) >= CAN_JUDGE_DIFF_TIME) return TimingResult::Invalid;
    // A hold from 10 to 12 released after 1.8 seconds is off by -0.2, which is Great.
    return JudgeTiming(call->IsTap ? m_pressTime - call->EndTime : heldSeconds - call->Length());
}

TimingResult CallJudge::JudgeTiming(float error) {
    const float size = std::abs(error);
    if (size <= 0.1f) return TimingResult::Perfect;
    if (size <= 0.25f) return TimingResult::Great;
    return size <= 0.35f ? TimingResult::Good : TimingResult::Invalid;
}

} // namespace kelm
