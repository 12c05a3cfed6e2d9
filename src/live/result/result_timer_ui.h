#pragma once

#include "core/date_time.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;

/// Counts down to the moment at which all players leave a shared result screen, by the server's clock.
class ResultTimerUI : public Component {
public:
    /// Called at every `UpdateTime` once the time is up.
    Action<> mOnTimeUp;

    void SetTimeLimit(DateTime limit) { m_expireDate = limit; }
    /// Once a frame. Does nothing before a limit is set.
    void UpdateTime();
    bool IsTimeUp() const;

private:
    Ref<Label> m_timeLabelUI;
    optional<DateTime> m_expireDate;
    KELM_FIELDS(m_timeLabelUI)
};

} // namespace kelm
