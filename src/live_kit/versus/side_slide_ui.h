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
    /// Puts it at rest now, without the rest of the slide or its shake. Its callback runs only when
    /// `isCallback`.
    void CompleteSlideIn(bool isCallback);

private:
    void OnDestroy() override {
        m_tween.Kill();
        m_onCompleted = {};
    }
    void Place(float amount) { SetLocalPositionX(m_fromX * (1 - amount)); }

    float m_fromX = 0; ///< Where it waits; it rests at 0.
    float m_moveDelay = 0.1f;
    float m_moveDuration = 0.35f;
    float m_shakeDuration = 0;
    float m_shakeStrength = 10;
    Tween m_tween;
    Action<> m_onCompleted; ///< Of the running slide.
    KELM_FIELDS(m_fromX, m_moveDelay, m_moveDuration, m_shakeDuration, m_shakeStrength)
};

} // namespace kelm
