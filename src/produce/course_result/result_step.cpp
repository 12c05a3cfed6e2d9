#include "produce/course_result/result_step.h"

#include "core/kelm_tester.h"
#include "ui/tutorial/tutorial_message.h"

namespace kelm::course_result {

void ComposedWindow::Play(Action<> onCompleted) {
    if (KelmTester::IsTutorial()) Complete();
    if (m_isCompleted) return onCompleted();
    const TweenSequence sequence = Tweens::Sequence();
    Compose(sequence);
    // Ended by itself, everything is where it should be: only a skip jumps to the end.
    m_tween = sequence.SetUnscaled().OnComplete(Weak(this, [this, onCompleted] {
        m_isCompleted = true;
        onCompleted();
    }));
}

void ComposedWindow::Complete() {
    if (std::exchange(m_isCompleted, true)) return;
    m_tween.Kill();
    ShowEnd();
}

void ResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& result, Action<> onCompleted) {
    if (KelmTester::IsTutorial()) return onCompleted();
    TutorialMessageTask task;
    AddNotices(task, result);
    if (isTutorial)
        for (const TUTORIAL_TEXT_ID id : m_tutorialTexts) task.Add(id);
    task.Play(Name(), std::move(onCompleted));
}

} // namespace kelm::course_result
