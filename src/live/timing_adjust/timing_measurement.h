#pragma once

#include "base/list.h"

namespace kelm::timing_adjust {

/// Counts time against reference beats, the first of which comes half an interval after the start.
class TimingTimer {
public:
    explicit TimingTimer(float interval) : TimingTimer(interval, interval * 0.5f) {}
    /// With the first beat `startTime` after the start.
    TimingTimer(float interval, float startTime) : m_interval(interval), m_phase(startTime) {}

    /// True when a reference beat has come.
    bool Advance(float seconds);
    /// Seconds from the nearest reference beat, positive after it.
    float Deviation() const;
    float ElapsedTime() const { return m_elapsed; }

private:
    float m_interval, m_phase, m_elapsed = 0;
};

/// How far `value` lies from the nearest multiple of `interval`: from half an interval before it up to, but
/// not including, half an interval after.
float RangeRound(float value, float interval);
/// `val` as a share of the range from `min` to `max`, to two decimals.
float RangeRevise(float val, float max, float min);

/// The average of the taps' deviations, each rounded first, in hundredths of a second; 0 without taps.
int GetCorrectValue(const List<float>& deviations);

} // namespace kelm::timing_adjust
