/*
 * Fills the report window with one member's result, its text split at the line breaks onto the
 * labels in order.
 */
#include "produce/lesson/lesson_result_ui.h"

#include "core/strings.h"
#include "platform/widgets/label.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(LessonResultUI)

void LessonResultUI::SetInitDisp() {
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::LESSON_RESULT_WINDOW_TITLE);
    for (const auto& line : m_lineLabelUIList) line->SetEmpty();
}

void LessonResultUI::SetDisp(const LessonData& oldLessonData, const Ptr<LessonMst>& allLessonMst,
                             const LessonMemberData& member, u32 addItemNum, u32 addCardNum) {
    const string text = member.GetResultText(oldLessonData, allLessonMst, addItemNum, addCardNum);
    const List<string> lines = Split(text, '\n');
    // Goes by the labels, so the previous member's lines are cleared: with four labels, two lines
    // blank the last two, and a fifth line is dropped.
    for (size_t i = 0; i < m_lineLabelUIList.size(); ++i)
        m_lineLabelUIList[i]->SetText(i < lines.size() ? lines[i] : "");
}

} // namespace kelm::lesson
