/*
 * Moves a panel along x with a single tween: both slides and the shortcut to rest kill the running
 * one first, so no two fight over the position.
 */
#include "live_kit/versus/side_slide_ui.h"

#include "platform/scene/random.h"

namespace kelm {

KELM_COMPONENT(SideSlideUI)

void SideSlideUI::PlaySlideIn(Action<> onCompleted) {
    m_tween.Kill();
    m_onCompleted = std::move(onCompleted);
    Place(0);
    const auto shake = [this](float strength) { SetLocalPosition(Random::InsideUnitCircle() * strength); };
    // With a shake to follow, the move is still gathering speed as it lands; at the default shake
    // duration of 0 it slows to rest. The shake's strength falls to 0, which leaves the panel
    // exactly at the origin.
    m_tween = Tweens::Sequence()
                  .AppendInterval(m_moveDelay)
                  .Append(Tweens::To(Weak(this, &SideSlideUI::Place), 0, 1, m_moveDuration)
                              .SetEase(m_shakeDuration > 0 ? Ease::InQuad : Ease::OutCubic))
                  .Append(TweenUtils::To(this, shake, m_shakeStrength, 0, m_shakeDuration))
                  .SetUnscaled()
                  .OnCompleteSafe(this, [this] { std::exchange(m_onCompleted, {})(); });
}

void SideSlideUI::CompleteSlideIn(bool isCallback) {
    m_tween.Kill();
    SetLocalPosition({0, 0, 0});
    // Taken out before the call, so a callback that starts another slide keeps the one it stores.
    const Action<> onCompleted = std::exchange(m_onCompleted, {});
    if (isCallback) onCompleted();
}

void SideSlideUI::PlaySlideOut(Action<> onCompleted) {
    m_tween.Kill();
    m_tween = Tweens::To(Weak(this, &SideSlideUI::Place), 1, 0, m_moveDuration)
                  .SetEase(Ease::InCubic)
                  .SetUnscaled()
                  .OnComplete(std::move(onCompleted));
}

} // namespace kelm
