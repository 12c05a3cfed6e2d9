#include "live_kit/stage/live_effect.h"

#include "core/sequence.h"
#include "model3d/stage/transform_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"

namespace kelm {

KELM_COMPONENT(EffectOnEndedManager)
KELM_COMPONENT(LiveEffectObject)
KELM_COMPONENT(LiveEffectManager)

void EffectOnEndedManager::OnCreate() {
    m_particleList = GetComponentsInChildren<ParticleSystem>();
    m_animatorList = GetComponentsInChildren<Animator>();
}

void EffectOnEndedManager::OnLateUpdate() {
    const auto isAlive = [](const Ref<ParticleSystem>& particles) {
        return particles && particles->IsAlive(false);
    };
    const auto isRunning = [](const Ref<Animator>& animator) {
        return animator && animator->Controller() && animator->CurrentState().normalizedTime < 1;
    };
    if (m_calledAction || Any(m_particleList, isAlive) || Any(m_animatorList, isRunning)) return;
    m_calledAction = true;
    m_onEndedAction();
}

void EffectOnEndedManager::EndEffect() {
    for (const Ref<ParticleSystem>& particles : m_particleList) particles->Stop();
}

void EffectOnEndedManager::SetEmissionEnable(bool enable) {
    for (const Ref<ParticleSystem>& particles : m_particleList) particles->SetEmissionEnabled(enable);
}

void LiveEffectObject::OnCreate() {
    if (m_original) Load(*m_original);
}

void LiveEffectObject::Load(const Layout& layout) {
    m_effect = layout.Instantiate(this)->AddComponent<EffectOnEndedManager>();
    m_attachRoot = m_effect->FindDeep("AttachRoot");
    m_effect->SetActive(false);
    m_effect->m_onEndedAction = Weak(this, [this] {
        if (!m_isPlaying) return;
        const Action<> onEnded = m_onEnded.Take();
        Stop(); // first, since the callback may play it again
        onEnded();
    });
}

void LiveEffectObject::Attach(TransformDictionary& destination) {
    Stop();
    if (const Ref<Transform> origin = destination.GetTransform(TransformDictionary::c_defaultName))
        SetPosition(origin->Position());
    if (!m_attachRoot) return;
    m_attachedEffect = m_attachRoot->GetAllChild();
    for (const Ref<Transform>& part : m_attachedEffect) {
        part->SetActive(false);
        const Ref<Transform> node = destination.GetTransform(part->Name());
        if (!node) continue;
        part->SetParent(node, false);
        part->ResetLocalPosition();
        part->ResetLocalScale();
        part->ResetLocalEulerAngles();
    }
}

void LiveEffectObject::Play(Action<> onEnded) {
    m_onEnded = std::move(onEnded);
    m_isPlaying = true;
    m_effect->Init();
    m_effect->ToggleActive(true);
    for (const Ref<Transform>& part : m_attachedEffect) part->ToggleActive(true);
}

void LiveEffectObject::Stop() {
    if (!std::exchange(m_isPlaying, false)) return;
    m_effect->SetActive(false);
    for (const Ref<Transform>& part : m_attachedEffect) {
        part->SetActive(false);
        part->SetParent(m_attachRoot);
    }
}

Ref<LiveEffectObject> LiveEffectManager::OnLoadedAsset(const Ptr<Layout>& layout) {
    const Ref<LiveEffectObject> effect =
        SceneObject::Create("Effect", this)->AddComponent<LiveEffectObject>();
    effect->Load(*layout);
    return effect;
}

} // namespace kelm
