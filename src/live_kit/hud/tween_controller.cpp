/*
 * Slides four edge widgets between their default places and an offset, fading them on the way.
 * Play runs one tween from 0 to 1 or back, and Apply turns its value into positions and alphas.
 */
#include "live_kit/hud/tween_controller.h"

#include "platform/widgets/widget.h"
#include "ui/layout/default_position.h"

namespace kelm {

KELM_COMPONENT(TweenController)

void TweenController::Play(bool isOut, float duration, Action<> onCompleted) {
    m_tweener.Kill();
    const float from = isOut ? 0 : 1, to = isOut ? 1 : 0;
    m_tweener = TweenUtils::To(this, Weak(this, &TweenController::Apply), from, to, duration)
                    .SetEase(m_ease)
                    .SetUnscaled()
                    .OnCompleteSafe(this, Weak(this, [this, to, onCompleted] {
                                        // Puts the edges exactly at the end value before the
                                        // caller hears of it.
                                        Apply(to);
                                        onCompleted();
                                    }));
}

void TweenController::Apply(float out) {
    // Each edge moves along its own axis only; the other coordinate stays where it is.
    const auto fade = [out](const Ref<Widget>& edge) {
        edge->SetAlpha(1 - out);
        return edge->SafeGetComponent<UIDefaultPosition>();
    };
    // Measured from the default position, not the current one, so repeated slides do not drift.
    // With an offset of 160, out = 0.5 adds 80 and leaves an alpha of 0.5.
    m_topUI->SetLocalPositionY(fade(m_topUI)->PosY() + out * m_verticalOffset);
    m_bottomUI->SetLocalPositionY(fade(m_bottomUI)->PosY() - out * m_verticalOffset);
    m_leftUI->SetLocalPositionX(fade(m_leftUI)->PosX() - out * m_horizontalOffset);
    m_rightUI->SetLocalPositionX(fade(m_rightUI)->PosX() + out * m_horizontalOffset);
}

} // namespace kelm
