#include "produce/course_result/result_step.h"

#include "content/sound/se_player.h"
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
        StopGaugeSound();
        onCompleted();
    }));
}

void ComposedWindow::Complete() {
    if (std::exchange(m_isCompleted, true)) return;
    Silence();
    ShowEnd();
}

void ComposedWindow::AppendGauges(const TweenSequence& sequence, const Tween& gauges, bool isRising) {
    if (isRising)
        sequence.AppendCallback(
            Weak(this, [this] { m_gaugeSound = SeTypeExt::Play(SeType::GAUGE_ADD, true); }));
    sequence.Append(gauges).AppendCallback(Weak(this, &ComposedWindow::StopGaugeSound));
}

void ComposedWindow::Silence() {
    m_tween.Kill();
    StopGaugeSound();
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
