/*
 * Steps through a song's start times, switching appeal time on and off and announcing the
 * countdown to each start. `m_index` marks the period awaited or running and only moves forward
 * here, so the times need to be in ascending order.
 */
#include "live/rules/appeal_time_system.h"

#include "core/random_utils.h"

namespace kelm {

List<float> AppealTimeSystem::PickTimingsAtRandom(const MusicMst& music) {
    const Ptr<AppealTimingMst> pattern = ElementAtRandom(music.GetAppealTimingMstList());
    return pattern ? pattern->Timing : List<float>();
}

void AppealTimeSystem::Update(float musicTime) {
    // The end comes first, so a period that begins at that very moment still raises its own start.
    if (m_startTimes.HasIndex(m_index) && musicTime >= m_startTimes[m_index] + DURATION) {
        SetState(false);
        ++m_index;
    }
    if (!m_startTimes.HasIndex(m_index)) return;

    const float start = m_startTimes[m_index];
    if (musicTime >= start) SetState(true);
    // With a countdown of 3 and a start at 20, this turns true at 17; comparing with the previous
    // value raises the event only on that change.
    const bool wasCountingDown = std::exchange(m_isCountingDown, m_countdownTime >= start - musicTime);
    if (m_isCountingDown && !wasCountingDown) OnStartForCountdown();
}

void AppealTimeSystem::SetState(bool isAppealTime) {
    if (std::exchange(m_isAppealTime, isAppealTime) == isAppealTime) return;
    OnChanged(isAppealTime);
    (isAppealTime ? OnStart : OnEnd)();
}

} // namespace kelm
