#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/render/render_state.h"

namespace kelm {

class ParticleSystem;
class Renderer;

/// A particle system shown among widgets, whose renderers all draw in one render queue.
class ParticleUI : public CachableBehaviour {
public:
    const Ref<kelm::ParticleSystem>& ParticleSystem() const { return m_particleSystem; }

    /// Puts the system and every active renderer below it into `m_renderQueue`.
    void Init() { ApplyRenderQueue(m_renderQueue); }
    /// Takes `particleSystem` as the system and applies `renderQueue`, which is not kept.
    void Init(const Ref<kelm::ParticleSystem>& particleSystem, int renderQueue);
    /// Of the system's own renderer only.
    void SetRenderQueue(int renderQueue);

    // These do nothing, or answer false, without a system.

    /// With the systems below.
    void Play();
    /// Ends emission, then drops every particle, of the systems below too.
    void Stop();
    /// Whether the system or one below it emits or has particles.
    bool IsAlive() const;

private:
    void ApplyRenderQueue(int renderQueue);

    int m_renderQueue = RenderQueue::OVERLAY;
    OptionalRef<kelm::ParticleSystem> m_particleSystem;
    Ref<Renderer> m_renderer;

    KELM_FIELDS(m_renderQueue, m_particleSystem)
};

/// Steps the particle system on its object by the unscaled clock, so that it plays on while the game is
/// paused or slowed. Each step goes on from where the last one left it: a system restarted before every step
/// would never get past its first frame, and a burst played on a tap would be gone in the next one.
class ParticleSystemIgnoreTimeScale : public CachableBehaviour {
protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    OptionalRef<ParticleSystem> m_particleSystem;

    KELM_FIELDS(m_particleSystem)
};

} // namespace kelm
