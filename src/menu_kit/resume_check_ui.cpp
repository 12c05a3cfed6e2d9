#include "menu_kit/resume_check_ui.h"

#include "core/task.h"
#include "doors/resume_task.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

KELM_COMPONENT(ResumeCheckUI)

namespace {

string Question(const QuestMst& quest) {
    if (ContainsAny(quest.QuestType, QUEST_TYPE::EVENT_QUEST, QUEST_TYPE::EVENT_LIVE)) return quest.Name;
    if (quest.ChapterNumber() == 0)
        return FormatWith(SYSTEM_TEXT_ID::HOME_RESUME_CHECK_WITHOUT_CHAPTER, quest.EpisodeNumber, quest.Name);
    return FormatWith(SYSTEM_TEXT_ID::HOME_RESUME_CHECK, quest.ChapterNumber(), quest.EpisodeNumber,
                      quest.Name);
}

} // namespace

void ResumeCheckUI::Play(Action<> move) {
    const Ptr<LessonData> course = MngLessonData::Data();
    if (course->IsInvalid()) return move();
    if (course->IsSuspendFromLiveLose())
        return OpenOk(DIALOG_TEXT_ID::PRODUCE_SUSPEND_LIVE_LOSE,
                      [move] { MngLessonData::SendQuestSuspendDelete(move); });

    Show();
    m_episodeNameUI->SetText(Question(*course->QuestMst()));
    m_clearButtonUI->mReleased = Weak(this, [this, move] { ConfirmDiscard(move); });
    m_yesButtonUI->mReleased = [course] { ResumeTask::Play(course); };
}

void ResumeCheckUI::ConfirmDiscard(Action<> move) {
    SingleTask task;
    task.Add([](Action<> next) { OpenOkCancel(DIALOG_TEXT_ID::HOME_SUSPEND_DATA_DELETE, next); });
    task.Add(MngLessonData::SendQuestSuspendDelete);
    task.Add(Weak(this, [this](Action<> next) { Close(next); }));
    task.Play([move] {
        move();
        OpenInfoBarUI(SYSTEM_TEXT_ID::HOME_SUSPEND_DATA_COMPLETE_MESSAGE);
    });
}

} // namespace kelm
