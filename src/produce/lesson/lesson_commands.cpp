/*
 * Runs the steps of a lesson turn as chains of callbacks: the policy's choice and sending, the
 * lesson, and the automatic turn around it. Each step starts the next by calling the action it was
 * given, so a step that never calls it ends the chain there.
 */
#include "produce/lesson/lesson_commands.h"

#include "content/sound/se_player.h"
#include "core/scene/frame_wait_utils.h"
#include "core/task.h"
#include "produce/lesson/policy_select_ui.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::lesson {

void SetLessonPolicyTask::Play(const Ptr<LessonData>& course, bool isTutorial, Action<> onCompleted) {
    // A course that already has its policy goes straight on, and nothing of this task changes.
    if (course->IsSetPolicyType()) return onCompleted();
    m_lessonData = course;
    m_isTutorial = isTutorial;
    m_policyData = New<PolicyData>();
    SingleTask task;
    // The steps share the PolicyData itself: this one fills it, and the next reads it only when it
    // runs, after the choice.
    task.Add([ui = m_policySelectUI, course, isTutorial, policy = m_policyData](Action<> next) {
        ui->Open(course, isTutorial, [policy, next](const PolicyData& chosen) {
            *policy = chosen;
            next();
        });
    });
    task.Add([policy = m_policyData](Action<> next) {
        MngLessonData::SendQuestSetLessonPolicy(policy->m_policyType, policy->m_isHot, next);
    });
    task.Play(std::move(onCompleted));
}

void TrainingTask::Play(const Ref<SceneNode>& owner, Action<Ptr<LessonData>> onCompleted) {
    // The callback is tied to the owner but writes to this task, so the task has to live as long
    // as the owner does.
    MngLessonData::SendQuestLesson(Weak(owner, [this, onCompleted](const Ptr<LessonData>& before) {
        m_oldLessonData = before;
        SeTypeExt::Play(SeType::MIX_DECIDE);
        onCompleted(before);
    }));
}

StartAutoModeTask::StartAutoModeTask(Ref<SceneObject> root, Ref<PolicySelectUI> policySelectUI,
                                     float delayBeforeStart, float footerMenuWaitTime,
                                     float delayAfterFooterButtonTask)
    : m_root(std::move(root)), m_policySelectUI(std::move(policySelectUI)),
      m_autoDelayBeforeStart(delayBeforeStart), m_autoDelayAfterFooterButtonTask(delayAfterFooterButtonTask),
      m_autoFooterMenuWaitTime(footerMenuWaitTime) {}

void StartAutoModeTask::Play(Ref<TutorialHighlightUI> highlight, const Func<bool()>& isAuto,
                             Presentation onPresent, Action<> onCompleted) {
    // Asked once for the turn: a mode switched off later does not stop the chain that has begun.
    if (!isAuto()) return;
    m_highlight = std::move(highlight);
    const auto wait = [root = m_root](float seconds) {
        return [root, seconds](Action<> next) { FrameWaitUtils::CallWaitForSeconds(root, seconds, next); };
    };
    // The steps' `next` carries no value, so the lesson step leaves the old course in this shared
    // box for the presentation step.
    const auto before = New<Ptr<LessonData>>();
    SingleTask task;
    task.Add("before start", wait(m_autoDelayBeforeStart));
    task.Add("lesson", Weak(m_root, [this, before](Action<> next) {
                 OnTraining([before, next](const Ptr<LessonData>& course) {
                     *before = course;
                     next();
                 });
             }));
    task.Add("presentation", [before, onPresent, waitFooter = wait(m_autoFooterMenuWaitTime)](Action<> next) {
        // Goes on when both are done, so the longer one counts: a presentation of 3 seconds beside
        // a pause of 1 takes 3.
        MultiTask{[before, onPresent](Action<> done) { onPresent(*before, done); }, waitFooter}.Play(next);
    });
    task.Add("after presentation", wait(m_autoDelayAfterFooterButtonTask));
    task.Play("StartAutoModeTask.Play", std::move(onCompleted));
}

void StartAutoModeTask::OnTraining(Action<Ptr<LessonData>> onCompleted) {
    m_trainingTask.Play(m_root, Weak(m_root, [this, onCompleted](const Ptr<LessonData>& before) {
                            // Both are put away before onCompleted, which starts the presentation
                            // in the automatic turn.
                            m_policySelectUI->Close();
                            StopIfNotNull(std::exchange(m_highlight, nullptr));
                            onCompleted(before);
                        }));
}

} // namespace kelm::lesson
