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
    // Summed in double and freed of the floats' last digits, so that taps which all say 0.49 cannot average
    // to 48.9999 hundredths and be cut to 48.
    double sum = 0;
    for (const float deviation : deviations) sum += deviation;
    const double hundredths = sum / double(deviations.size()) * 100;
    return ToInt(std::nearbyint(hundredths * 1e4) / 1e4);
}

} // namespace kelm::timing_adjust
