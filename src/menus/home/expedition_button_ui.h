#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/gate.h"

namespace kelm {

class Label;
class UIButtonEvent;

/// The way to the expeditions, with the time that the current one still takes.
class ExpeditionButtonUI : public CachableBehaviour {
public:
    /// A tap on its button, which takes it only while `mCanRelease` holds (always, unless told otherwise).
    Action<> mReleased;
    Gate mCanRelease;

    /// For every frame; it refreshes at its interval.
    void UpdateDisp();
    void UpdateDispForce();
    void SetColliderEnabled(bool enabled);

protected:
    void OnCreate() override;

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_remainTimeUI;
    Ref<SceneObject> m_completeIconUI;
    float m_updateInterval = 0.5f;
    float m_timer = 0;

    KELM_FIELDS(m_baseUI, m_remainTimeUI, m_completeIconUI, m_updateInterval)
};

} // namespace kelm
