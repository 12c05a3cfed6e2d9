#pragma once

#include "core/date_time.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;

namespace room_kit {

/// The time a room has left, as "HH:mm:ss": the `RoomTimer` piece of the co-op and battle rooms.
class RoomTimerUI : public CachableBehaviour {
public:
    void SetDisp(const TimeSpan& span);

private:
    Ref<Label> m_timerLabelUI;
    KELM_FIELDS(m_timerLabelUI)
};

} // namespace room_kit
} // namespace kelm
