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
                                        Apply(to);
                                        onCompleted();
                                    }));
}

void TweenController::Apply(float out) {
    const auto place = [out](const Ref<Widget>& edge, Vec2 offset) {
        edge->SetLocalPosition(edge->SafeGetComponent<UIDefaultPosition>()->Pos() + out * offset);
        edge->SetAlpha(1 - out);
    };
    place(m_topUI, {0, m_verticalOffset});
    place(m_bottomUI, {0, -m_verticalOffset});
    place(m_leftUI, {-m_horizontalOffset, 0});
    place(m_rightUI, {m_horizontalOffset, 0});
}

} // namespace kelm
