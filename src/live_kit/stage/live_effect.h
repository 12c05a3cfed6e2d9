#pragma once

#include "base/event.h"
#include "content/bundles/loader_manager.h"
#include "platform/scene/layout.h"

namespace kelm {

class Animator;
class ParticleSystem;
class TransformDictionary;

/// Reports, once, that all particles below it have died and all animators have played through.
class EffectOnEndedManager : public Component {
public:
    /// Gathers the particles and animators that are active below it; at creation, if not done by then.
    void Setup();
    /// Lets it report again.
    void Init() { m_calledAction = false; }
    /// Ends emission; the end is then reported as usual.
    void EndEffect();
    void SetEmissionEnable(bool enable);

    /// Raised once the last of them has ended.
    Event<> m_onEndedAction;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    List<Ref<ParticleSystem>> m_particleList;
    List<Ref<Animator>> m_animatorList;
    /// How many of them must have ended: every particle system, and the animators with a controller.
    int m_endedNumber = 0;
    bool m_calledAction = false;
    bool m_isReady = false;
};

/// One effect, built once and played again and again. The children of its node "AttachRoot" are named after
/// the bones or stage nodes on which they sit while it plays.
class LiveEffectObject : public Component {
public:
    static constexpr string_view ATTACH_ROOT_NAME = "AttachRoot";

    /// Builds the effect from its template, below this object and inactive, named as the template in
    /// capitals. Nothing without a template.
    void Load(const Ptr<Layout>& layout);
    /// For an effect that was built below this object already.
    void Setup();

    /// Moves to the node "default", and hangs each part on the node of its name. Stop a playing effect
    /// first: its parts are on the nodes of the last attach.
    void Attach(TransformDictionary& destination);
    /// From the beginning. At its end it calls back and stops.
    void Play(Action<> onEnded = {});
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }
    const string& EffectName() const { return m_effectName; }
    const Ref<Transform>& AttachRoot() const { return m_attachRoot; }

    void EndEffect() { m_effectEndManager->EndEffect(); }
    void SetEmissionEnable(bool enable) { m_effectEndManager->SetEmissionEnable(enable); }
    void SetLocalPosition(float x, float y, float z) { m_transform->SetLocalPosition(Vec3(x, y, z)); }
    void ResetLocalPosition() { m_transform->SetLocalPosition(Vec3(0)); }

    /// Raised at the end of each play; the effect stops after its listener.
    Event<> OnEndedEvent;

private:
    void OnCreate() override;
    void OnDisable() override { m_isPlaying = false; }
    void OnDestroy() override { OnEndedEvent.Clear(); }
    void Subscribe(const Ref<EffectOnEndedManager>& effect);

    /// For an effect that is placed in a scene.
    Ptr<Layout> m_original;
    string m_effectName;
    Ref<EffectOnEndedManager> m_effectEndManager;
    Ref<Transform> m_attachRoot;
    List<Ref<Transform>> m_attachedEffect;
    bool m_isPlaying = false;
    /// Its own, taken at creation.
    Ref<Transform> m_transform;

    KELM_FIELDS(m_original)
};

/// Loads the effects of a live; `GetEffectObject` finds one by its key.
class LiveEffectManager : public LoaderManager<LiveEffectManager, Layout, Ref<LiveEffectObject>> {
public:
    static constexpr string_view SP_APPEAL_RESULT_PATH = "live/effects/appeal/specialresult/effect.xml";

    static string GetSpAppealResultEffectPath() { return string(SP_APPEAL_RESULT_PATH); }
    /// Before `Load`.
    void Init(const List<string>& loadList) { SetLoadList(loadList); }
    /// Empty for an effect that is not loaded.
    Ref<LiveEffectObject> GetEffectObject(string_view path) const { return GetAsset(path); }
    void DestroyAllEffect() { DestroyAllChild(); }

private:
    Ref<LiveEffectObject> OnLoadedAsset(const Ptr<Layout>& layout) override;
    /// The effects go with the manager, before their bundles are released.
    void OnDestroy() override {
        DestroyAllEffect();
        LoaderManager::OnDestroy();
    }
};

} // namespace kelm
