/*
 * Keeps no copy of the speed: both setters write straight to the engine's clock, and only one of
 * them then calls the callback.
 */
#include "core/time_scale_utils.h"

#include "platform/scene/time.h"

#include <limits>

namespace kelm::TimeScaleUtils {

float Value() {
    return Time::TimeScale();
}

void SetValue(float scale) {
    Time::SetTimeScale(scale);
    mChanged();
}

void SetValueWithoutCallback(float scale) {
    Time::SetTimeScale(scale);
}

float InverseValue() {
    const float scale = Value();
    return scale == 0 ? std::numeric_limits<float>::infinity() : 1 / scale;
}

} // namespace kelm::TimeScaleUtils
