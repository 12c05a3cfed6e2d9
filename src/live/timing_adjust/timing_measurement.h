#pragma once

#include "base/list.h"

namespace kelm::timing_adjust {

/// How far `value` lies from the nearest multiple of `interval`: from half an interval before it up to, but
/// not including, half an interval after.
float RangeRound(float value, float interval);
/// `val` as a share of the range from `min` to `max`, to two decimals.
float RangeRevise(float val, float max, float min);
/// To two decimals, halves to the even hundredth.
float RoundToHundredths(float value);

/// The average of the taps' deviations in hundredths of a second, cut towards 0; 0 without taps.
int GetCorrectValue(const List<float>& deviations);

} // namespace kelm::timing_adjust
