#pragma once

#include "base/list.h"

namespace kelm::timing_adjust {

/// Counts time against reference beats, the first of which comes half an interval after the start.
class TimingTimer {
public:
    explicit TimingTimer(float interval) : m_interval(interval), m_phase(interval * 0.5f) {}

    /// True when a reference beat has come.
    bool Advance(float seconds);
    /// Seconds from the nearest reference beat, positive after it.
    float Deviation() const;

private:
    float m_interval, m_phase, m_elapsed = 0;
};

/// The average of the taps' deviations, each rounded first, in hundredths of a second; 0 without taps.
int GetCorrectValue(const List<float>& deviations);

} // namespace kelm::timing_adjust
