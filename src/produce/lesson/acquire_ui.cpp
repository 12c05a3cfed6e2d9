/*
 * Keeps a number for each gained kind beside the label that shows it, in two rows: the course's
 * totals and the turn's additions. SetDisp sets a row outright and without a pulse, and Add then
 * counts up from there without reading the course again.
 */
#include "produce/lesson/acquire_ui.h"

#include "platform/widgets/label.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(AcquireElemUI)
KELM_COMPONENT(AcquireAddElemUI)
KELM_COMPONENT(AcquireUI)
KELM_COMPONENT(AcquireAddUI)

template <class... Text>
void AcquireCounterUI::Add(u32 num, const Text&... text) {
    if (num == 0) return;
    // Each call brings only an amount, so the sum is kept here: after SetDisp(12), Add(3) shows
    // 15.
    m_num += num;
    m_labelUI->SetText(text..., m_num);
    m_onceScaleUI->Play();
}

void AcquireElemUI::SetDisp(u32 num) {
    m_num = num;
    m_labelUI->SetText(m_num);
}

void AcquireElemUI::Add(u32 num) {
    AcquireCounterUI::Add(num);
}

void AcquireAddElemUI::SetDisp() {
    m_num = 0;
    m_labelUI->SetEmpty();
}

void AcquireAddElemUI::Add(u32 num) {
    AcquireCounterUI::Add(num, SYSTEM_TEXT_ID::COMMON_PLUS);
}

void AcquireUI::SetDisp(const LessonData& course) {
    const Ptr<StarData> stars = course.StarData();
    m_vocalStarUI->SetDisp(stars->VocalStar());
    m_danceStarUI->SetDisp(stars->DanceStar());
    m_styleStarUI->SetDisp(stars->StyleStar());
    m_cardUI->SetDisp(course.CardTotalNum());
    m_itemUI->SetDisp(course.ItemTotalNum());
}

void AcquireAddUI::SetDisp() {
    // The map is filled in OnCreate, so before that this reaches no counter.
    for (const auto& [type, counter] : m_dict) counter->SetDisp();
}

} // namespace kelm::lesson
