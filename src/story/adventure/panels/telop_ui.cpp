/*
 * Moves a caption through its three steps, each of which reports its end through onEnded and can
 * return an action that ends it early. Show and Hide share Slide, which runs fade and movement
 * together, while Wait uses a timed routine. The shown flag links them: it decides whether a step
 * takes time at all.
 */
#include "story/adventure/panels/telop_ui.h"

#include "platform/scene/routine.h"
#include "story_kit/adventure_manager.h"

namespace kelm::adventure {

KELM_COMPONENT(TelopUI)

namespace {

Routine CallAfter(float seconds, Action<> action) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace

void TelopUI::DoAwake() {
    m_isShow = false;
    SetActive(false);
}

Tween TelopUI::Slide(float alpha, Vec3 position, float time, Action<> onEnded) {
    const Tween fade = SetAlpha(alpha, time, Ease::Linear);
    const Tween move = SetPosition(position, time, Ease::Linear);
    return Tweens::Sequence().Append(fade).Join(move).OnCompleteSafe(this, [fade, move, onEnded] {
        // Both are brought to their end values before onEnded runs, also when the sequence is
        // completed early.
        fade.Complete();
        move.Complete();
        onEnded();
    });
}

Finish TelopUI::Show(const string& text, int fontSize, bool isSkipping, Action<> onEnded) {
    const float time = isSkipping || m_isShow ? 0 : m_slideDuration;
    m_isShow = true;
    m_labelUI->SetFontSize(float(fontSize));
    m_labelUI->SetText(text);
    // The font size and text come first because the width is measured from them: by default a text
    // 250 wide gives a plate of 340, and one 100 wide gives 300.
    m_sheetUI->SetWidth(float(std::max(m_labelUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
    SetActive(true);
    SetAlpha(0);
    SetPosition(m_startPosition);
    const Tween slide = Slide(1, m_waitPosition, time, std::move(onEnded));
    return [slide] { slide.Complete(); };
}

Finish TelopUI::Wait(float time, bool isSkip, Action<> onEnded) {
    if (!m_isShow || isSkip) {
        onEnded();
        return {};
    }
    // The timer and the returned action share this, so whichever comes first ends the wait and the
    // later call does nothing.
    const Action<> end = AdventureUtils::ToOnceAction(Weak(this, [onEnded] { onEnded(); }));
    StartRoutine(CallAfter(time, end));
    return end;
}

Finish TelopUI::Hide(bool isSkipping, Action<> onEnded) {
    const float time = !isSkipping && m_isShow ? m_slideDuration : 0;
    m_isShow = false;
    const Tween slide = Slide(0, m_endPosition, time, Weak(this, [this, onEnded] {
                                  onEnded();
                                  SetActive(false);
                              }));
    return [slide] { slide.Complete(); };
}

} // namespace kelm::adventure
