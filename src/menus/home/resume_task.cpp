/*
 * Runs a chain of steps for an unfinished course: a lost live stops it at a dialog, otherwise the
 * check dialog offers to resume or discard. Passing next on leads to the resume door, while
 * Discard runs its own short chain and then the move to the produce scene.
 */
#include "menus/home/resume_task.h"

#include "doors/resume_task.h"
#include "menu_kit/resume_check_ui.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::home {

KELM_COMPONENT(ResumeTask)

void ResumeTask::Play(const Ptr<LessonData>& lessonData, Action<> moveToProduceScene, Action<> onCompleted) {
    m_lessonData = lessonData;
    m_moveToProduceScene = std::move(moveToProduceScene);
    // The chain is built once and played again. Its steps read the members when they run, so both
    // are set above before Play.
    if (!m_task) Build();
    m_task->Play(std::move(onCompleted));
}

void ResumeTask::Build() {
    m_task.emplace();
    m_task->Add("lose live", Weak(this, &ResumeTask::LoseLive));
    m_task->Add("check", Weak(this, &ResumeTask::Check));
    // The versus introduction, the live in progress, the course result or the lessons: the produce mode's
    // own.
    m_task->Add("resume", Weak(this, [this](Action<>) { CourseResumeDoor::Play(m_lessonData); }));
}

void ResumeTask::LoseLive(Action<> next) {
    if (!m_lessonData->IsSuspendFromLiveLose()) return next();
    // Does not call next, so the check and the resume never follow a lost live; the move is handed
    // to the delete request instead.
    OpenOk(DIALOG_TEXT_ID::PRODUCE_SUSPEND_LIVE_LOSE,
           [move = m_moveToProduceScene] { MngLessonData::SendQuestSuspendDelete(move); });
}

void ResumeTask::Check(Action<> next) {
    m_resumeCheckUI->Open(Weak(this, &ResumeTask::Discard), std::move(next));
}

void ResumeTask::Discard() {
    SingleTask task;
    task.Add([](Action<> next) { OpenOkCancel(DIALOG_TEXT_ID::HOME_SUSPEND_DATA_DELETE, next); });
    task.Add(MngLessonData::SendQuestSuspendDelete);
    task.Add([check = m_resumeCheckUI](Action<> next) { check->Close(next); });
    // Reached after the confirmation, the delete request and the closing of the check, in that
    // order. The move comes first and the bar is opened after it.
    task.Play([move = m_moveToProduceScene] {
        move();
        OpenInfoBarUI(SYSTEM_TEXT_ID::HOME_SUSPEND_DATA_COMPLETE_MESSAGE);
    });
}

} // namespace kelm::home
