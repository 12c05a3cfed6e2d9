/*
 * Shows the quest of the current lesson record as a question and hands both answers to the
 * caller's callbacks.
 */
#include "menu_kit/resume_check_ui.h"

#include "ui/text/label_ext.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

KELM_COMPONENT(ResumeCheckUI)

namespace {

string Question(const QuestMst& quest) {
    if (ContainsAny(quest.QuestType(), QUEST_TYPE::EVENT_QUEST, QUEST_TYPE::EVENT_LIVE)) return quest.Name();
    // Chapter 0 stands for no chapter: episode 3 then passes 3 and the name, while in chapter 2 it
    // passes 2, 3 and the name.
    if (quest.ChapterNumber() == 0)
        return FormatWith(SYSTEM_TEXT_ID::HOME_RESUME_CHECK_WITHOUT_CHAPTER, quest.EpisodeNumber(),
                          quest.Name());
    return FormatWith(SYSTEM_TEXT_ID::HOME_RESUME_CHECK, quest.ChapterNumber(), quest.EpisodeNumber(),
                      quest.Name());
}

} // namespace

void ResumeCheckUI::Open(Action<> onReleasedNoButtonUI, Action<> onCompleted) {
    Show();
    // The lesson record and its quest must exist before this is opened.
    m_episodeNameUI->SetText(Question(*MngLessonData::Data()->QuestMst()));
    m_clearButtonUI->mReleased = std::move(onReleasedNoButtonUI);
    m_yesButtonUI->mReleased = std::move(onCompleted);
}

} // namespace kelm
