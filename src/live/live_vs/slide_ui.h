#pragma once

#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace kelm::versus {

/// How a side's panel comes in: it moves `m_moveDistance` design units in from its edge, then shakes.
struct SlideInTweenParam {
    KELM_MEMBERS((float, m_moveDelay), (float, m_moveDuration), (Ease, m_moveEase), (float, m_moveDistance),
                 (float, m_shakeDuration), (float, m_shakeStrength))
};

/// How it goes: `m_moveDistance` design units out from where it rests.
struct SlideOutTweenParam {
    KELM_MEMBERS((float, m_moveDelay), (float, m_moveDuration), (Ease, m_moveEase), (float, m_moveDistance))
};

/// One side's panel of the versus introduction. The left one comes in from the left; the right one, which is
/// reversed, from the right. Its slides run in real time.
class SlideUI : public Component {
public:
    void SetParam(const SlideInTweenParam& slideIn, const SlideOutTweenParam& slideOut);
    /// Puts it where the slide-in starts.
    void ReadySlideIn() { Place(0, m_slideInDistance); }
    /// With `isDelay`, after the slide-in's delay. `onMoved` runs when it has arrived, before the shake.
    void PlaySlideIn(bool isDelay, Action<> onMoved, Action<> onCompleted);
    void PlaySlideOut(Action<> onCompleted);
    /// End the slide now, at the resting place or at the start, and call the slide's callback.
    void CompleteSlideIn();
    void CompleteSlideOut();

private:
    void OnDestroy() override;
    void Init();
    /// At 0 it is `distance` away from where it rests, at 1 there.
    void Place(float amount, float distance);
    void CallCompleted() { m_onCompleted.Take()(); }

    bool m_isReverse = false;
    SlideInTweenParam m_slideInTweenParam;
    SlideOutTweenParam m_slideOutTweenParam;
    float m_defaultPosX = 0;
    float m_slideInDistance = 0, m_slideOutDistance = 0;
    bool m_isInit = false;
    Tween m_tween;
    Action<> m_onCompleted;
    KELM_FIELDS(m_isReverse)
};

} // namespace kelm::versus
