#pragma once

#include "core/date_time.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;

namespace live_result {

/// Counts down to the moment at which all players leave a shared result screen, by the server's clock.
class ResultTimerUI : public CachableBehaviour {
public:
    /// Called at every `UpdateTime` once the time is up, if set.
    Action<> mOnTimeUp;

    /// Turns the timer on.
    void SetTimeLimit(DateTime limit);
    /// Once a frame. Does nothing before a limit is set. The label shows the time left every `m_timeSpan`
    /// seconds of real time, and zero as soon as the time is up.
    void UpdateTime();
    bool IsTimeUp() const;
    /// Zero once the time is up.
    TimeSpan ExpireTimeSpan() const;
    void SetDisp(TimeSpan time);

protected:
    /// The owner's callback goes with the widget.
    void OnDestroy() override { mOnTimeUp = {}; }

private:
    Ref<Label> m_timeLabelUI;
    float m_updateTime = 0; ///< Real seconds since the label was last written.
    float m_timeSpan = 1;
    DateTime m_expireDate;
    optional<TimeSpan> m_currentTimeSpan; ///< What the label shows.
    bool m_hasTimeLimit = false;
    KELM_FIELDS(m_timeLabelUI, m_timeSpan)
};

} // namespace live_result
} // namespace kelm
