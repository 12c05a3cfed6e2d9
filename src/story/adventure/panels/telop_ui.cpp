#include "story/adventure/panels/telop_ui.h"

namespace kelm::adventure {

KELM_COMPONENT(TelopUI)

Finish TelopUI::Play(const Cue& cue, const string& text, float waitSeconds, int fontSize) {
    End();
    if (cue.isSkip) return cue.End();
    m_onEnded = cue.onEnded;
    m_sheetUI->SetActive(true);
    if (fontSize > 0) m_labelUI->SetFontSize(float(fontSize));
    m_labelUI->SetText(text);
    m_sheetUI->SetWidth(float(std::max(m_labelUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
    m_slide = Slide(m_startPosition, m_waitPosition, 0, 1);
    m_slide.OnComplete(Weak(this, [=, this] { Stay(waitSeconds); }));
    return Weak(this, &TelopUI::End);
}

Tween TelopUI::Slide(Vec2 from, Vec2 to, float fromAlpha, float toAlpha) {
    return Glide(this, m_slideDuration, [=, this](float share) {
        m_sheetUI->SetLocalPosition(glm::mix(from, to, share));
        m_sheetUI->SetAlpha(glm::mix(fromAlpha, toAlpha, share));
    });
}

void TelopUI::Stay(float seconds) {
    m_wait = Tweens::Sequence().AppendInterval(seconds).OnComplete(Weak(this, &TelopUI::Leave));
}

void TelopUI::Leave() {
    m_slide = Slide(m_waitPosition, m_endPosition, 1, 0).OnComplete(Weak(this, &TelopUI::End));
}

void TelopUI::End() {
    const Action<> onEnded = m_onEnded.Take();
    Cleanup();
    onEnded();
}

void TelopUI::Cleanup() {
    m_slide.Kill();
    m_wait.Kill();
    m_onEnded = {};
    m_sheetUI->SetActive(false);
}

} // namespace kelm::adventure
