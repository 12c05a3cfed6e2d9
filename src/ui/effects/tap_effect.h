#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/shared_instance.h"

namespace kelm {

/// The burst where a finger comes down, and the trail that follows it, on every screen.
class CommonTapEffect : public CachableBehaviour, public SharedInstance<CommonTapEffect> {
public:
    /// Both clear what is on screen, and call back at once, with or without an effect.
    static void Active(const Action<>& onCompleted = {}) { ChangeActive(true, onCompleted); }
    static void Deactive(const Action<>& onCompleted = {}) { ChangeActive(false, onCompleted); }
    static void ChangeActive(bool isActive, const Action<>& onCompleted = {});

protected:
    void OnCreate() override { SetTrailEmitting(false); }

private:
    void OnUpdate() override;
    void SetTrailEmitting(bool emitting);

    Ref<SceneObject> m_oneShotParticleParent;
    Ref<SceneObject> m_loopParticleParent;
    bool m_isPlaying = true;
    bool m_isPrevPressing = false;
    int m_frameCount = 0;

    KELM_FIELDS(m_oneShotParticleParent, m_loopParticleParent)
};

} // namespace kelm
