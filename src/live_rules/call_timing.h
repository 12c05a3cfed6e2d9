#pragma once

#include "base/action.h"
#include "core/enums/timing_result.h"
#include "live_rules/call_info.h"
#include "live_rules/holder.h"

namespace kelm {

/// A call of the chart, in seconds of call music time.
struct CallTimingData {
    /// An answer further than this from the end of its call is invalid.
    static constexpr float CAN_JUDGE_DIFF_TIME = 1;

    CallInfo::Touch Data;
    float StartTime = 0, EndTime = 0;

    CallTimingData(const CallInfo::Touch& data, float oneBeatTime)
        : Data(data), StartTime(data.StartBeat() * oneBeatTime), EndTime(data.EndBeat() * oneBeatTime) {}

    float Length() const { return EndTime - StartTime; }
    bool IsTap() const { return Data.IsTap(); }
    bool IsHold() const { return Data.IsHold(); }
};

/// Walks a chart's calls against the song: each opens at its start and closes at its end, so a tap opens and
/// closes in one frame.
class CallTimingCreator {
public:
    CallTimingCreator(List<CallInfo::Touch> setting, u32 bpm);

    /// Raised as each call opens.
    void OnStartTiming(Action<const CallTimingData&> onStartTiming) {
        m_onStartTiming = std::move(onStartTiming);
    }
    /// Raised as each call closes.
    void OnEndTiming(Action<> onEndTiming) { m_onEndTiming = std::move(onEndTiming); }

    u32 BPM() const { return m_bpm; }
    float OneBeatTime() const { return m_oneBeatTime; }
    bool IsEnd() const { return m_isEnd; }
    /// The timing of the call that is open or comes next; nothing after the last.
    const optional<CallTimingData>& DebugTiming() const { return m_debugData; }

    void Init();
    void Update(float musicTime);
    /// The call at the index; past the last it ends the walk and gives nothing.
    const CallInfo::Touch* GetSetting();
    /// Whether the music has reached the call's end (`state`) or start.
    bool CheckState(const CallInfo::Touch* setting, float musicTime, bool state) const;

private:
    List<CallInfo::Touch> m_setting;
    int m_index = 0;
    u32 m_bpm;
    float m_oneBeatTime;
    const CallInfo::Touch* m_currentSetting = nullptr;
    optional<CallTimingData> m_timingData;
    bool m_isEnd = false;
    optional<CallTimingData> m_debugData;
    Action<const CallTimingData&> m_onStartTiming;
    Action<> m_onEndTiming;
};

/// Rates one answer against the last call that opened. All times are call music times.
class CallTimingChacker {
public:
    /// The call that the next answer is for, in place of an unanswered one.
    void SetTimingData(const CallTimingData& data) { m_timingDataHolder.SetData(data); }
    /// A pad goes down.
    void CallStart(float musicTime) { m_callStartTime = musicTime; }
    /// The pad comes up after `inputedTime` seconds. That uses up the call: a tap is rated by when it was
    /// pressed, a hold by how long it lasted.
    TimingResult JudgeCallTiming(float inputedTime, float musicTime);
    /// The rating of an answer that is `diff` seconds off.
    static TimingResult JudgeTiming(float diff);

private:
    Holder<CallTimingData> m_timingDataHolder;
    float m_callStartTime = 0;
};

} // namespace kelm
