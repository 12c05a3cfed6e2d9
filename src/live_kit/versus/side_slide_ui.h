#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {

/// One side's panel on a versus screen. It comes in from its edge and goes back there, in real time.
class SideSlideUI : public Component {
public:
    /// Puts it off the screen.
    void ReadySlideIn() { Place(0); }
    void PlaySlideIn(Action<> onCompleted);
    void PlaySlideOut(Action<> onCompleted);
    /// Ends the running slide now, with its callback.
    void Complete() { m_tween.Complete(); }

private:
    void OnDestroy() override { m_tween.Kill(); }
    void Place(float amount) { SetLocalPositionX(m_fromX * (1 - amount)); }

    float m_fromX = 0; ///< Where it waits; it rests at 0.
    float m_moveDelay = 0.1f;
    float m_moveDuration = 0.35f;
    float m_shakeDuration = 0;
    float m_shakeStrength = 10;
    Tween m_tween;
    KELM_FIELDS(m_fromX, m_moveDelay, m_moveDuration, m_shakeDuration, m_shakeStrength)
};

} // namespace kelm
