#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace kelm::live_setup {

/// How both side panels come in: `m_moveDistance` design units, after `m_moveDelay` seconds, over
/// `m_moveDuration` seconds.
struct SlideInTweenParam {
    KELM_MEMBERS((float, m_moveDelay), (float, m_moveDuration), (Ease, m_moveEase), (float, m_moveDistance))
};

/// One side's panel. It comes in horizontally from its edge, the left one from the left and the reversed
/// one from the right, in real time.
class SlideUI : public CachableBehaviour {
public:
    void SetParam(const SlideInTweenParam& param);
    /// Puts it where the slide-in starts.
    void ReadySlideIn() { OnUpdate(0); }
    void PlaySlideIn(Action<> onCompleted);
    /// Puts it at rest now, without the rest of the slide. The callback of the last slide runs only when
    /// `isCallback`, even when that slide has finished and called it already.
    void CompleteSlideIn(bool isCallback);
    /// At 0 it waits off its edge, at 1 it rests; past either it goes on.
    void OnUpdate(float t);

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void Init();
    void CallKept();

    bool m_isReverse = false;
    SlideInTweenParam m_slideInTweenParam;
    float m_defaultPosX = 0; ///< Where it rests.
    float m_slideInDistance = 0;
    bool m_isInit = false;
    Tween m_tween;
    Action<> m_onCompleted; ///< Of the last slide started; kept until another starts or the panel goes.
    KELM_FIELDS(m_isReverse)
};

} // namespace kelm::live_setup
