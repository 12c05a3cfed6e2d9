#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm::timing_adjust {

/// The beat clock. From `Init` on, every frame that `mCheck` allows adds the frame's time, and each reference
/// beat calls `mInterval`, at most once a frame. The phase starts at `startTime`, so with a start of half an
/// interval the beats come at `startTime` and then one every interval. Its owner hands it each frame's
/// unscaled time (`Update`): the clock draws nothing, so it needs no scene object of its own, and a test can
/// run it frame by frame.
class TimingTimer {
public:
    /// Whether the clock runs this frame; it stands still without one.
    Func<bool()> mCheck;
    /// At every reference beat.
    Action<> mInterval;

    void Init(float interval, float startTime);
    void Update(float unscaledDeltaTime);
    /// Seconds since `Init`, counting only the frames that ran.
    float ElapsedTime() const { return m_elapsedTime; }
    /// Seconds from the nearest reference beat, positive after it, to two decimals as a tap records it.
    float Deviation() const;

private:
    float m_intervarTime = 0; ///< The phase: a beat comes when it reaches the interval.
    float m_interval = 0;
    float m_elapsedTime = 0;
};

/// How far `value` lies from the nearest multiple of `interval`: from half an interval before it up to, but
/// not including, half an interval after.
float RangeRound(float value, float interval);
/// `val` as a share of the range from `min` to `max`, to two decimals.
float RangeRevise(float val, float max, float min);
/// To two decimals, halves to the even hundredth.
float RoundToHundredths(float value);

/// The average of the taps' deviations, each rounded first, in hundredths of a second; 0 without taps.
int GetCorrectValue(const List<float>& deviations);

} // namespace kelm::timing_adjust
