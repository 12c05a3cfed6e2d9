#include "live/timing_adjust/timing_measurement.h"

#include "base/numeric.h"

namespace kelm::timing_adjust {

void TimingTimer::Init(float interval, float startTime) {
    m_interval = interval;
    // With the first beat half an interval in, as the scene starts it, the phase reaches a whole interval
    // at `startTime`.
    m_intervarTime = startTime;
    m_elapsedTime = 0;
}

void TimingTimer::Update(float unscaledDeltaTime) {
    if (!mCheck || !mInterval || !mCheck()) return;
    m_elapsedTime += unscaledDeltaTime;
    m_intervarTime += unscaledDeltaTime;
    if (m_intervarTime < m_interval) return;
    m_intervarTime -= m_interval;
    mInterval();
}

float TimingTimer::Deviation() const {
    return RoundToHundredths(RangeRound(m_elapsedTime + m_interval * 0.5f, m_interval));
}

float RangeRound(float value, float interval) {
    float beat = interval * std::trunc(value / interval);
    if (value >= beat + interval * 0.5f) beat += interval;
    return value - beat;
}

float RangeRevise(float val, float max, float min) {
    return static_cast<float>(std::nearbyint(double(val) / double(max - min) * 100) / 100);
}

float RoundToHundredths(float value) {
    return static_cast<float>(std::nearbyint(double(value) * 100) / 100);
}

int GetCorrectValue(const List<float>& deviations) {
    if (deviations.empty()) return 0;
    // Whole hundredths, so that taps which all say 7 cannot average to 6.9999.
    double sum = 0;
    for (const float deviation : deviations) sum += std::nearbyint(double(deviation) * 100);
    return ToInt(sum / double(deviations.size()));
}

} // namespace kelm::timing_adjust
