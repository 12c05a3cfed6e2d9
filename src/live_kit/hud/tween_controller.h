#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {

class Widget;

/// Slides the four edges of the HUD off the screen and back, in unscaled time.
class TweenController : public CachableBehaviour {
public:
    /// A running slide is dropped, with its callback.
    void Play(bool isOut, Action<> onCompleted = {}) { Play(isOut, m_duration, std::move(onCompleted)); }
    void Play(bool isOut, float duration, Action<> onCompleted = {});
    bool IsIdle() const { return m_tweener.IsIdle(); }

private:
    void OnDestroy() override { m_tweener.Kill(); }
    /// 0 is in place, 1 out of sight.
    void Apply(float out);

    Ref<Widget> m_topUI, m_bottomUI, m_leftUI, m_rightUI;
    float m_horizontalOffset = 200;
    float m_verticalOffset = 160;
    float m_duration = 0.5f;
    Ease m_ease = Ease::OutCubic;
    Tween m_tweener;
    KELM_FIELDS(m_topUI, m_bottomUI, m_leftUI, m_rightUI, m_horizontalOffset, m_verticalOffset, m_duration,
                m_ease)
};

} // namespace kelm
