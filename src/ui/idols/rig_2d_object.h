#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Animator;
struct NewRig2DData;

/// Holds one idol's small 2D figure, which moves at its own speed whatever the time scale.
class UIRig2DObject : public CachableBehaviour {
public:
    /// Replaces the figure. Null changes nothing.
    void Setting(const Ptr<NewRig2DData>& data);
    /// Starts after a random wait of up to `delay` real seconds (at the time scale of the call), so that a
    /// row of figures is out of step. A motion that the figure lacks changes nothing.
    void Play(string_view animationName, bool isLoop, float delay = 0);
    /// Sets the figure's speed to the inverse of the game's time scale, so that it moves in real time. Call
    /// it again once the time scale has changed. At a time scale of 0 the speed is left as it is: nothing
    /// moves.
    void UpdateTimeScale();

private:
    Ref<SceneObject> m_figure;
    Ref<Animator> m_animator;
    int m_playCount = 0; ///< Plays asked for: a delayed start that a later play has overtaken is dropped.
};

} // namespace kelm
