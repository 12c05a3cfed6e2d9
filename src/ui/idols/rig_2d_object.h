#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {

class Animator;
struct NewRig2DData;

/// Holds one idol's small 2D figure, which moves at its own speed whatever the time scale.
class UIRig2DObject : public CachableBehaviour {
public:
    /// Replaces the figure. Null changes nothing.
    void Setting(const Ptr<NewRig2DData>& data);
    /// Starts after a random wait of up to `delay` real seconds, so that a row of figures is out of step. A
    /// motion that the figure lacks changes nothing.
    void Play(string_view animationName, bool isLoop, float delay = 0);
    /// Keeps the figure at its own speed whatever the game's time scale, 0 included: it runs on the unscaled
    /// clock, so a change of the time scale needs no second call.
    void UpdateTimeScale();

private:
    Ref<SceneObject> m_figure;
    Ref<Animator> m_animator;
    Tween m_wait;
};

} // namespace kelm
