/*
 * Turns the time span it is given into text and puts it on the label.
 */
#include "multiplay/room_kit/room_timer_ui.h"

#include "platform/widgets/label.h"

namespace kelm::room_kit {

void RoomTimerUI::SetDisp(const TimeSpan& span) {
    m_timerLabelUI->SetText(ToLongTimePattern(span));
}

KELM_COMPONENT(RoomTimerUI)

} // namespace kelm::room_kit
