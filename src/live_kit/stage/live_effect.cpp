/*
 * Builds effects from layouts, plays them and finds out when they are over. The manager makes a
 * LiveEffectObject for a loaded layout, and that object puts an EffectOnEndedManager on the built
 * instance. The detector compares the number of ended parts with the number expected in its late
 * update; its event reaches OnEndedEvent, whose handler stops the effect.
 */
#include "live_kit/stage/live_effect.h"

#include "core/sequence.h"
#include "core/strings.h"
#include "model3d/stage/transform_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"

namespace kelm {

KELM_COMPONENT(EffectOnEndedManager)
KELM_COMPONENT(LiveEffectObject)
KELM_COMPONENT(LiveEffectManager)

void EffectOnEndedManager::OnCreate() {
    if (!m_isReady) Setup();
}

void EffectOnEndedManager::Setup() {
    m_particleList = GetComponentsInChildren<ParticleSystem>();
    m_animatorList = GetComponentsInChildren<Animator>();
    // Two particle systems and three animators, one of them without a controller, give 4. With
    // nothing to wait for the number is 0, and the end is reported at the first late update.
    m_endedNumber = m_particleList.Count() +
                    static_cast<int>(std::ranges::count_if(
                        m_animatorList, [](const Ref<Animator>& a) { return bool(a->Controller()); }));
    m_isReady = true;
}

void EffectOnEndedManager::OnLateUpdate() {
    if (m_calledAction) return;
    // A particle system that has been destroyed counts as ended, because it is still part of the
    // expected number.
    const auto isEnded = [](const Ref<ParticleSystem>& particles) {
        return !particles || !particles->IsAlive(true);
    };
    const auto isPlayedThrough = [](const Ref<Animator>& animator) {
        return animator && animator->Controller() && animator->CurrentState().normalizedTime >= 1;
    };
    const auto ended = std::ranges::count_if(m_particleList, isEnded) +
                       std::ranges::count_if(m_animatorList, isPlayedThrough);
    if (ended != m_endedNumber) return;
    // Set before the event, so that a listener which calls Init does not have that undone here.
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
    m_transform = GetTransform();
    if (m_original) Load(m_original);
}

void LiveEffectObject::Load(const Ptr<Layout>& layout) {
    if (!layout) return;
    const Ref<SceneObject> instance = layout->Instantiate(this);
    m_effectName = ToUpper(layout->Name());
    instance->SetName(m_effectName);
    instance->SetLocalPosition(Vec3(0));
    // Added before the instance goes inactive, because the detector gathers only active particles
    // and animators.
    const Ref<EffectOnEndedManager> detector = instance->AddComponent<EffectOnEndedManager>();
    instance->SetActive(false);
    Subscribe(detector);
}

void LiveEffectObject::Setup() {
    Subscribe(GetComponentInChildren<EffectOnEndedManager>(true));
    m_effectEndManager->Setup();
}

void LiveEffectObject::Subscribe(const Ref<EffectOnEndedManager>& effect) {
    m_effectEndManager = effect;
    const Ref<SceneObject> attachRoot = m_effectEndManager->FindDeep(ATTACH_ROOT_NAME, true);
    m_attachRoot = attachRoot ? attachRoot->GetTransform() : Ref<Transform>();
    // An end that arrives while the effect is not playing goes no further.
    m_effectEndManager->m_onEndedAction += Weak(this, [this] {
        if (m_isPlaying) OnEndedEvent();
    });
}

void LiveEffectObject::Attach(TransformDictionary& destination) {
    if (const Ref<Transform> origin = destination.GetTransform(TransformDictionary::c_defaultName))
        m_transform->SetPosition(origin->Position());
    if (!m_attachRoot) return;
    // Collected before the parts move, since a moved part is no longer a child of the root. Stop
    // uses the list to bring them home, and a part without a matching node stays under the root.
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
    // The caller is told before Stop, so IsPlaying still holds inside onEnded.
    OnEndedEvent.Set(Weak(this, [this, onEnded] {
        if (onEnded) onEnded();
        Stop();
    }));
    m_isPlaying = true;
    // Switching the instance off and on starts it afresh, even in the middle of a play.
    m_effectEndManager->SetActive(false);
    m_effectEndManager->Init();
    m_effectEndManager->SetActive(true);
    // Parts on outside nodes do not follow the instance's SetActive and are switched on one by
    // one.
    for (const Ref<Transform>& part : m_attachedEffect) part->ToggleActive(true);
}

void LiveEffectObject::Stop() {
    // The flag falls first, so a second Stop does nothing.
    if (!std::exchange(m_isPlaying, false)) return;
    m_effectEndManager->SetActive(false);
    for (const Ref<Transform>& part : m_attachedEffect) {
        part->SetParent(m_attachRoot);
        part->SetActive(false);
    }
}

Ref<LiveEffectObject> LiveEffectManager::OnLoadedAsset(const Ptr<Layout>& layout) {
    const Ref<LiveEffectObject> effect =
        SceneObject::Create(ToUpper(layout->Name()), this)->AddComponent<LiveEffectObject>();
    effect->Load(layout);
    return effect;
}

} // namespace kelm
