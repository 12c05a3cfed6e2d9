#pragma once

#include "platform/widgets/widget_tweens.h"

namespace kelm {

/// Shows an object for one run of its tween. It starts hidden.
class TweenPlayer : public Component {
public:
    /// A play that is under way starts again, and its callback is dropped.
    void Play(Action<> onCompleted = {});
    void Stop(bool callEvent);
    void Complete(bool callEvent) { Stop(callEvent); }
    void RemoveEvent() { m_onCompleted = nullptr; }

private:
    void OnCreate() override;
    void OnDestroy() override { RemoveEvent(); }

    Ref<WidgetTween> m_tweener;
    Action<> m_onCompleted;

    KELM_FIELDS(m_tweener)
};

} // namespace kelm
