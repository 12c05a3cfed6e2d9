#include "produce/course_result/result_step.h"

#include "core/kelm_tester.h"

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

} // namespace kelm::course_result
