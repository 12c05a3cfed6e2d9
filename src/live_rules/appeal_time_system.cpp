#include "live_rules/appeal_time_system.h"

#include "core/sequence.h"

namespace kelm {

List<float> AppealTimeSystem::PickTimings(const MusicMst& music, optional<u32> patternId,
                                          RandomGenerator& dice) {
    using namespace AppealTimingMstExt;
    const auto rows = music.GetAppealTimingMstList();
    const auto row = patternId ? GetMstAtPatternId(rows, *patternId) : GetMstAtRandom(rows, dice);
    return Select(GetAppealTimingDataIfNotNull(row), &AppealTimeData::StartTime);
}

void AppealTimeSystem::Update(float musicTime) {
    if (m_startTimes.HasIndex(m_index) && musicTime >= m_startTimes[m_index] + DURATION) {
        SetState(false);
        ++m_index;
    }
    if (!m_startTimes.HasIndex(m_index)) return;

    const float start = m_startTimes[m_index];
    if (musicTime >= start) SetState(true);
    const bool wasCountingDown = std::exchange(m_isCountingDown, m_countdownTime >= start - musicTime);
    if (m_isCountingDown && !wasCountingDown) OnStartForCountdown();
}

void AppealTimeSystem::SetState(bool isAppealTime) {
    if (std::exchange(m_isAppealTime, isAppealTime) == isAppealTime) return;
    OnChanged(isAppealTime);
    (isAppealTime ? OnStart : OnEnd)();
}

void AppealTimeSystem::Dispose() {
    OnChanged.Clear();
    OnStart.Clear();
    OnEnd.Clear();
    OnStartForCountdown.Clear();
}

} // namespace kelm
