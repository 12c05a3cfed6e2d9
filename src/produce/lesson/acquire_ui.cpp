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

namespace {

/// The counters of one row, in the order of the kinds.
template <class Elem>
AcquireTypeMap<Ref<Elem>> ByType(const Ref<Elem>& vocalStar, const Ref<Elem>& danceStar,
                                 const Ref<Elem>& styleStar, const Ref<Elem>& card, const Ref<Elem>& item) {
    return {{LessonAcquireType::VOCAL_STAR, vocalStar},
            {LessonAcquireType::DANCE_STAR, danceStar},
            {LessonAcquireType::STYLE_STAR, styleStar},
            {LessonAcquireType::CARD, card},
            {LessonAcquireType::ITEM, item}};
}

} // namespace

void AcquireElemUI::SetDisp(u32 num) {
    m_num = num;
    m_labelUI->SetText(m_num);
}

void AcquireElemUI::Add(u32 num) {
    if (num == 0) return;
    m_labelUI->SetText(m_num += num);
    m_onceScaleUI->Play();
}

void AcquireAddElemUI::SetDisp() {
    m_num = 0;
    m_labelUI->SetEmpty();
}

void AcquireAddElemUI::Add(u32 num) {
    if (num == 0) return;
    m_labelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, m_num += num);
    m_onceScaleUI->Play();
}

void AcquireUI::OnCreate() {
    m_dict = ByType(m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI);
}

void AcquireUI::SetDisp(const LessonData& course) {
    const Ptr<StarData> stars = course.StarData();
    m_vocalStarUI->SetDisp(stars->VocalStar());
    m_danceStarUI->SetDisp(stars->DanceStar());
    m_styleStarUI->SetDisp(stars->StyleStar());
    m_cardUI->SetDisp(course.CardTotalNum());
    m_itemUI->SetDisp(course.ItemTotalNum());
}

void AcquireUI::Add(const AcquireEffectData& data) {
    m_dict.at(data.m_type)->Add(data.m_num);
}

void AcquireAddUI::OnCreate() {
    m_dict = ByType(m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI);
}

void AcquireAddUI::SetDisp() {
    for (const auto& [type, counter] : m_dict) counter->SetDisp();
}

void AcquireAddUI::Add(const AcquireEffectData& data) {
    m_dict.at(data.m_type)->Add(data.m_num);
}

} // namespace kelm::lesson
