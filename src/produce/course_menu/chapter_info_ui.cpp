#include "produce/course_menu/chapter_info_ui.h"

#include "platform/widgets/sprite.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"

namespace kelm {

KELM_COMPONENT(ChapterInfoUI)

void ChapterInfoUI::SetDisp(const ChapterHeading& heading) {
    m_numberBaseUI->SetActive(heading.number.has_value());
    m_noNumberBaseUI->SetActive(!heading.number);
    m_chapterNumberUI->SetValue(heading.number.value_or(0));
    for (const Ref<Label>& title : m_titleLabelUIList) title->SetText(heading.name);

    // The base hides the rest when there is no progress; it is drawn all the same.
    m_progressBaseUI->SetActive(heading.progress.has_value());
    const int progress = heading.progress.value_or(0);
    m_progressGaugeUI->SetFillAmount(static_cast<float>(progress) / 100);
    m_progressLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, progress);
    m_progressLabelUI->SetActive(!heading.isComplete);
    m_maxProgressIconUI->SetActive(heading.isComplete);
}

} // namespace kelm
