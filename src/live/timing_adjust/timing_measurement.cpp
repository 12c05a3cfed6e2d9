#include "live/timing_adjust/timing_measurement.h"

#include "base/numeric.h"

namespace kelm::timing_adjust {

bool TimingTimer::Advance(float seconds) {
    m_elapsed += seconds;
    m_phase += seconds;
    if (m_phase < m_interval) return false;
    m_phase -= m_interval;
    return true;
}

float TimingTimer::Deviation() const {
    const float time = m_elapsed + m_interval * 0.5f;
    float beat = m_interval * std::trunc(time / m_interval);
    if (time >= beat + m_interval * 0.5f) beat += m_interval;
    return time - beat;
}

int GetCorrectValue(const List<float>& deviations) {
    if (deviations.empty()) return 0;
    // Whole hundredths, so that taps which all say 7 cannot average to 6.9999.
    double sum = 0;
    for (const float deviation : deviations) sum += std::nearbyint(double(deviation) * 100);
    return ToInt(sum / double(deviations.size()));
}

} // namespace kelm::timing_adjust
