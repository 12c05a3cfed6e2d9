/*
 * Shows two countdowns, one in digit sprites and one in a label. Neither keeps its number, so each
 * call brings the whole count, not a change.
 */
#include "produce/lesson/lesson_counters.h"

#include "platform/widgets/label.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"

namespace kelm::lesson {

KELM_COMPONENT(LessonRemainCountUI)
KELM_COMPONENT(NextLiveCountUI)

void LessonRemainCountUI::SetDisp(u32 count) {
    m_spriteNumberUI->SetValue(count);
}

void LessonRemainCountUI::SetDispWithTween(u32 count) {
    // The number is set before the pulse starts.
    SetDisp(count);
    m_onceScaleUI->Play();
}

void NextLiveCountUI::SetDisp(u32 count) {
    m_labelUI->SetText(count);
}

void NextLiveCountUI::SetDispWithTween(u32 count) {
    SetDisp(count);
    m_onceScaleUI->Play();
}

} // namespace kelm::lesson
