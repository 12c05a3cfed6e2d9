/*
 * Builds one endless tween that scrolls a wide text out to the left and brings it back in from
 * below.
 */
#include "ui/text/quest_summary.h"

namespace kelm {

KELM_COMPONENT(QuestSummaryUI)

const Ref<Label>& QuestSummaryUI::BaseUI() {
    if (!std::exchange(m_isInit, true)) m_baseUI = GetComponent<Label>();
    return m_baseUI;
}

void QuestSummaryUI::Play() {
    Stop();
    // In whole units, as the frame is.
    const int width = static_cast<int>(BaseUI()->Size().x);
    const Vec2 frame = m_panelUI->Size();
    if (width < frame.x) return;
    const Action<float> moveX = Weak(this, [this](float x) { m_baseUI->SetLocalPosition(x, 0); });
    const Action<float> moveY = Weak(this, [this](float y) { m_baseUI->SetLocalPosition(0, y); });
    // The time grows with the width, so the speed stays even: 600 units in a frame of 400 at 5
    // seconds take 600 / 400 * 5 = 7.5 seconds.
    m_tween =
        Tweens::Sequence()
            .AppendInterval(m_delay)
            .Append(Tweens::To(moveX, 0, -width, width / frame.x * m_durationMoveX).SetEase(m_easeMoveX))
            .AppendInterval(m_interval)
            .Append(Tweens::To(moveY, frame.y, 0, m_durationMoveY).SetEase(m_easeMoveY))
            .AppendCallback(Weak(this, &QuestSummaryUI::ResetPosition))
            .SetLoops(Tween::ENDLESS)
            .SetUnscaled();
}

void QuestSummaryUI::Stop() {
    m_tween.Kill(true);
    // Comes after the kill, to override whatever position the tween wrote last.
    ResetPosition();
}

} // namespace kelm
