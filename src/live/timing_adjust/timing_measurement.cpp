#include "live/timing_adjust/timing_measurement.h"

#include "base/numeric.h"

namespace kelm::timing_adjust {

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
