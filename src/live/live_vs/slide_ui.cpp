/*
 * Moves a panel sideways between its resting x and a point one signed distance away, with tweens
 * that feed an amount from 0 to 1 to Place. The distances are zero until SetParam has run, so it
 * has to come before a slide. Both directions share one tween and one completion callback:
 * starting a slide kills the running tween and replaces the callback, while the Complete methods
 * set the position and make the call themselves.
 */
#include "live/live_vs/slide_ui.h"

#include "platform/tween/shake.h"

namespace kelm::versus {

KELM_COMPONENT(SlideUI)

void SlideUI::SetParam(const SlideInTweenParam& slideIn, const SlideOutTweenParam& slideOut) {
    Init();
    m_slideInTweenParam = slideIn;
    m_slideOutTweenParam = slideOut;
    m_slideInDistance = m_isReverse ? -slideIn.m_moveDistance : slideIn.m_moveDistance;
    m_slideOutDistance = m_isReverse ? -slideOut.m_moveDistance : slideOut.m_moveDistance;
}

void SlideUI::Init() {
    // Only the first call reads the position; a later one could catch the panel mid-slide and
    // shift its resting place.
    if (std::exchange(m_isInit, true)) return;
    m_defaultPosX = GetLocalPositionX();
}

// With a rest of 100 and a distance of 300, amount 0 gives x = -200 and amount 1 gives 100; a
// reversed panel's -300 starts it at 400.
void SlideUI::Place(float amount, float distance) {
    SetLocalPositionX(m_defaultPosX - distance + distance * amount);
}

void SlideUI::PlaySlideIn(bool isDelay, Action<> onMoved, Action<> onCompleted) {
    Init();
    m_tween.Kill();
    m_onCompleted = std::move(onCompleted);
    Place(0, m_slideInDistance);
    const SlideInTweenParam& param = m_slideInTweenParam;
    const Vec2 rest(m_defaultPosX, GetLocalPosition().y);
    // Offsets are added to the fixed rest point, not to the current position, so they do not
    // accumulate over the shake.
    const auto shake = [this, rest](Vec2 offset) { SetLocalPosition(rest.x + offset.x, rest.y + offset.y); };
    m_tween =
        Tweens::Sequence()
            .Append(TweenUtils::To(
                        this, [this](float amount) { Place(amount, m_slideInDistance); }, 0, 1,
                        param.m_moveDuration)
                        .SetEase(param.m_moveEase)
                        .SetDelay(isDelay, param.m_moveDelay))
            .AppendCallback(std::move(onMoved))
            .Append(Tweens::Shake(Weak(this, shake), param.m_shakeDuration, Vec2(param.m_shakeStrength)))
            .SetUnscaled()
            .OnComplete(Weak(this, &SlideUI::CallCompleted));
}

void SlideUI::PlaySlideOut(Action<> onCompleted) {
    Init();
    m_tween.Kill();
    m_onCompleted = std::move(onCompleted);
    const SlideOutTweenParam& param = m_slideOutTweenParam;
    m_tween =
        TweenUtils::To(
            this, [this](float amount) { Place(1 - amount, m_slideOutDistance); }, 0, 1, param.m_moveDuration)
            .SetEase(param.m_moveEase)
            .SetDelay(param.m_moveDelay)
            .SetUnscaled()
            .OnComplete(Weak(this, &SlideUI::CallCompleted));
}

void SlideUI::CompleteSlideIn() {
    m_tween.Kill();
    SetLocalPosition(0, 0);
    CallCompleted();
}

void SlideUI::CompleteSlideOut() {
    m_tween.Kill();
    SetLocalPosition(m_defaultPosX - m_slideInDistance, 0);
    CallCompleted();
}

void SlideUI::OnDestroy() {
    m_tween.Kill();
    m_onCompleted = {};
}

} // namespace kelm::versus
