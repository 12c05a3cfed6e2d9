#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm::timing_adjust {

/// The beat clock. From `Init` on, every frame that `mCheck` allows adds the frame's unscaled time, and each
/// reference beat calls `mInterval`, at most once a frame. The phase starts at `startTime`, so with a start
/// of half an interval the beats come at `startTime` and then one every interval.
class TimingTimer : public CachableBehaviour {
public:
    /// Whether the clock runs this frame; it stands still without one.
    Func<bool()> mCheck;
    /// At every reference beat.
    Action<> mInterval;

    void Init(float interval, float startTime);
    /// Seconds since `Init`, counting only the frames that ran.
    float ElapsedTime() const { return m_elapsedTime; }

private:
    void OnUpdate() override;

    float m_intervarTime = 0; ///< The phase: a beat comes when it reaches the interval.
    float m_interval = 0;
    float m_elapsedTime = 0;
};

} // namespace kelm::timing_adjust
