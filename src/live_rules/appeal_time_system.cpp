/*
 * Walks through a song's appeal windows as music time advances, raising events as they near, open
 * and close. When one ends, the same update moves on to the next, and after the last one updates
 * do nothing.
 */
#include "live_rules/appeal_time_system.h"

#include "core/sequence.h"

namespace kelm {

List<AppealTimeData> AppealTimeSystem::PickTimings(const MusicMst& music, optional<u32> patternId,
                                                   RandomGenerator& dice) {
    using namespace AppealTimingMstExt;
    const auto rows = music.GetAppealTimingMstList();
    return GetAppealTimingDataIfNotNull(patternId ? GetMstAtPatternId(rows, *patternId)
                                                  : GetMstAtRandom(rows, dice));
}

void AppealTimeSystem::Update(float musicTime) {
    if (m_isEnd) return;
    if (m_setting[m_timingId].IsEnded(musicTime)) {
        SetState(false);
        if (!m_setting.HasIndex(++m_timingId)) {
            m_isEnd = true;
            return;
        }
    }
    const AppealTimeData& window = m_setting[m_timingId];
    if (window.IsStarted(musicTime)) SetState(true);

    // With a countdown of 3, a window starting at 30 is near from 27 on. The flag keeps the
    // announcement from repeating each frame.
    const bool isNear = static_cast<float>(m_countdownTiem) >= window.StartTime() - musicTime;
    if (isNear && !m_isCountStart) {
        m_isCountStart = true;
        OnStartForCountdown();
        return;
    }
    m_isCountStart = isNear;
}

void AppealTimeSystem::SetState(bool isAppealTime) {
    // The new state is stored before the events are raised, so listeners already read it from
    // IsAppealTime.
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
