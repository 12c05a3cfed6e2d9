/*
 * Turns a chart's beats into seconds, raises an event as each call opens and closes, and rates a
 * player's answer. The creator works through the calls one after another in list order; the
 * checker holds one call at a time, handed over through `SetTimingData`, and a judgement takes it
 * out.
 */
#include "live_rules/call_timing.h"

#include "live_rules/beat_event_scheduler.h"

namespace kelm {

CallTimingCreator::CallTimingCreator(List<CallInfo::Touch> setting, u32 bpm)
    : m_setting(std::move(setting)), m_bpm(bpm), m_oneBeatTime(kelm::OneBeatTime(bpm)) {
    Init();
}

void CallTimingCreator::Init() {
    m_isEnd = false;
    m_index = 0;
    m_timingData.reset();
    m_currentSetting = GetSetting();
    if (m_currentSetting) m_debugData.emplace(*m_currentSetting, m_oneBeatTime);
}

const CallInfo::Touch* CallTimingCreator::GetSetting() {
    if (m_setting.HasIndex(m_index)) return &m_setting[m_index];
    m_isEnd = true;
    m_debugData.reset();
    return nullptr;
}

bool CallTimingCreator::CheckState(const CallInfo::Touch* setting, float musicTime, bool state) const {
    if (!setting) return false;
    return musicTime >= (state ? setting->EndBeat() : setting->StartBeat()) * m_oneBeatTime;
}

void CallTimingCreator::Update(float musicTime) {
    if (m_isEnd) return;
    // At 120 bpm a tap on beat 8 passes this test and the next at 4 s, so both events come from
    // one update. A filled `m_timingData` keeps a hold from opening twice.
    if (!m_timingData && CheckState(m_currentSetting, musicTime, false)) {
        m_timingData.emplace(*m_currentSetting, m_oneBeatTime);
        m_onStartTiming(*m_timingData);
    }
    if (CheckState(m_currentSetting, musicTime, true)) {
        m_onEndTiming();
        m_index = std::min(m_index + 1, static_cast<int>(m_setting.size()));
        m_currentSetting = GetSetting();
        m_timingData.reset();
        if (m_currentSetting) m_debugData.emplace(*m_currentSetting, m_oneBeatTime);
    }
}

TimingResult CallTimingChacker::JudgeCallTiming(float inputedTime, float musicTime) {
    // Taken out first, so even an invalid answer uses up the call.
    const optional<CallTimingData> call = m_timingDataHolder.GetAndClearData();
    if (!call || std::abs(call->EndTime - musicTime) >= CallTimingData::CAN_JUDGE_DIFF_TIME)
        return TimingResult::Invalid;
    // A 2 s hold kept down for 1.8 s is 0.2 s off, so Great.
    return JudgeTiming(call->IsTap() ? m_callStartTime - call->EndTime : inputedTime - call->Length());
}

TimingResult CallTimingChacker::JudgeTiming(float diff) {
    const float size = std::abs(diff);
    if (size <= 0.1f) return TimingResult::Perfect;
    if (size <= 0.25f) return TimingResult::Great;
    return size <= 0.35f ? TimingResult::Good : TimingResult::Invalid;
}

} // namespace kelm
