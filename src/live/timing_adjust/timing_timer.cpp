#include "live/timing_adjust/timing_timer.h"

#include "platform/scene/time.h"

namespace kelm::timing_adjust {

KELM_COMPONENT(TimingTimer)

void TimingTimer::Init(float interval, float startTime) {
    m_interval = interval;
    // With the first beat half an interval in, as the scene starts it, the phase reaches a whole interval
    // at `startTime`.
    m_intervarTime = startTime;
    m_elapsedTime = 0;
}

void TimingTimer::OnUpdate() {
    if (!mCheck || !mInterval || !mCheck()) return;
    m_elapsedTime += Time::UnscaledDeltaTime();
    m_intervarTime += Time::UnscaledDeltaTime();
    if (m_intervarTime < m_interval) return;
    m_intervarTime -= m_interval;
    mInterval();
}

} // namespace kelm::timing_adjust
