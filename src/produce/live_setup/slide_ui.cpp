/*
 * Slides a side panel in from its edge with a tween and keeps the callback to run at the end, or
 * when the slide is cut short with a callback.
 */
#include "produce/live_setup/slide_ui.h"

namespace kelm::live_setup {

KELM_COMPONENT(SlideUI)

void SlideUI::Init() {
    // The resting x must be read once, before the first move; a later read would take a shifted
    // position for the rest.
    if (std::exchange(m_isInit, true)) return;
    m_defaultPosX = GetLocalPositionX();
}

void SlideUI::SetParam(const SlideInTweenParam& param) {
    Init();
    m_slideInTweenParam = param;
    // With a rest at 100 and a distance of 500, the panel starts at -400, a reversed one at 600.
    m_slideInDistance = m_isReverse ? -param.m_moveDistance : param.m_moveDistance;
}

void SlideUI::OnUpdate(float t) {
    Init();
    const float from = m_defaultPosX - m_slideInDistance;
    SetLocalPositionX(from + (m_defaultPosX - from) * t);
}

void SlideUI::PlaySlideIn(Action<> onCompleted) {
    m_tween.Kill();
    m_onCompleted = std::move(onCompleted);
    // Moves it off its edge at once, as the sequence first waits out the delay.
    OnUpdate(0);
    const SlideInTweenParam& param = m_slideInTweenParam;
    m_tween = Tweens::Sequence()
                  .AppendInterval(param.m_moveDelay)
                  .Append(Tweens::To(Weak(this, &SlideUI::OnUpdate), 0, 1, param.m_moveDuration)
                              .SetEase(param.m_moveEase))
                  .SetUnscaled()
                  .OnCompleteSafe(this, [this] { CallKept(); });
}

void SlideUI::CompleteSlideIn(bool isCallback) {
    // Killed first, or the tween's next step would pull the panel away from its rest.
    m_tween.Kill();
    SetLocalPosition({0, 0, 0});
    if (isCallback) CallKept();
}

void SlideUI::CallKept() {
    // A copy: the callback may start the next slide, which replaces the one kept. It stays kept until then.
    const Action<> onCompleted = m_onCompleted;
    onCompleted();
}

void SlideUI::OnDestroy() {
    m_tween.Kill();
    m_onCompleted = {};
}

} // namespace kelm::live_setup
