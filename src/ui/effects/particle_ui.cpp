/*
 * Plays particle systems among widgets, in a chosen render queue or on the unscaled clock. An
 * `Init` has to come before `SetRenderQueue`, since it looks up the renderer that the latter
 * writes to. Playing and stopping need only the system.
 */
#include "ui/effects/particle_ui.h"

#include "platform/render/particle_system.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(ParticleUI)
KELM_COMPONENT(ParticleSystemIgnoreTimeScale)

void ParticleUI::Init(const Ref<kelm::ParticleSystem>& particleSystem, int renderQueue) {
    m_particleSystem = particleSystem;
    ApplyRenderQueue(renderQueue);
}

void ParticleUI::ApplyRenderQueue(int renderQueue) {
    const Ref<SceneObject> own = m_particleSystem->GetSceneObject();
    m_renderer = own->GetComponent<Renderer>();
    for (const Ref<Renderer>& renderer : own->GetComponentsInChildren<Renderer>()) {
        // The system's own renderer is left out here because `SetRenderQueue` sets it below.
        if (renderer->GetSceneObject() != own) renderer->SetMaterialQueue(renderQueue);
    }
    SetRenderQueue(renderQueue);
}

void ParticleUI::SetRenderQueue(int renderQueue) {
    m_renderer->SetMaterialQueue(renderQueue);
}

void ParticleUI::Play() {
    if (m_particleSystem) m_particleSystem->Play();
}

void ParticleUI::Stop() {
    if (!m_particleSystem) return;
    // Emission ends first, so that nothing new appears after the clear; stopping alone would let
    // living particles play out.
    m_particleSystem->Stop();
    m_particleSystem->Clear();
}

bool ParticleUI::IsAlive() const {
    return m_particleSystem && m_particleSystem->IsAlive();
}

void ParticleSystemIgnoreTimeScale::OnCreate() {
    if (!m_particleSystem) m_particleSystem = GetComponent<ParticleSystem>();
}

void ParticleSystemIgnoreTimeScale::OnUpdate() {
    if (m_particleSystem) m_particleSystem->Simulate(Time::UnscaledDeltaTime());
}

} // namespace kelm
