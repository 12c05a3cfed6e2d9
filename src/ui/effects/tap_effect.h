#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/shared_instance.h"

namespace kelm {

class ParticleSystem;

/// The burst where a finger comes down, and the trail that follows it, on every screen. The first finger
/// that is down is followed; when none is, the trail's parent is parked far off the screen.
class CommonTapEffect : public CachableBehaviour, public SharedInstance<CommonTapEffect> {
public:
    /// Both clear what is on screen and follow no touch for the next ten frames, on the registered effect
    /// alone. They call back at once, with or without one.
    static void Active(const Action<>& onCompleted = {}) { ChangeActive(true, onCompleted); }
    static void Deactive(const Action<>& onCompleted = {}) { ChangeActive(false, onCompleted); }
    static void ChangeActive(bool isActive, const Action<>& onCompleted = {});

    /// Puts `target` under a pixel of the screen, if the canvas has a camera.
    void SetPosition(const Ref<SceneObject>& target, Vec2 screen);
    /// The burst, in the first followed frame of a press only.
    void PlayOneShot(Vec2 screen);
    /// Drops every particle, of the bursts and then of the trail.
    void Clear();
    void DeactiveLoopParticle();

protected:
    void OnCreate() override;
    void OnDestroy() override { UnsetInstance(this); }

private:
    void OnUpdate() override;

    Ref<SceneObject> m_oneShopParticleParent;
    Ref<SceneObject> m_loopParticleParent;
    List<Ref<ParticleSystem>> m_oneShotParticleList;
    List<Ref<ParticleSystem>> m_loopParticleList;
    bool m_isPlaying = true;
    /// Frames waited since creation or the last switch.
    int m_frameCount = 0;
    bool m_isPrevPressing = false;

    KELM_FIELDS(m_oneShopParticleParent, m_loopParticleParent)
};

} // namespace kelm
