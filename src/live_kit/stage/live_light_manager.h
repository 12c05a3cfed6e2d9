#pragma once

#include "content/bundles/loader_manager.h"
#include "model3d/animation/animator_player.h"
#include "model3d/graphics/lights.h"

namespace kelm {

class StageModel;

/// The light rig: its animator moves one marker for the stage's light and one for each idol's.
class LiveLightAnimator : public Component {
public:
    /// The stage's character light, handed to every character light of the rig.
    void SetCharatLight(const Ref<Light>& light);
    void SetStageLight(const Ref<StageLight>& stageLight);
    /// The idol whom a character light follows. Idols beyond the number of lights take them over from the
    /// first.
    void SetIdolModel(int index, const Ref<IdolModel>& idolModel);
    // The rig comes with the stage; these stand in for it where there is none.
    void SetAnimator(const Ref<Animator>& animator) { m_animator = animator; }
    void SetCharacterLights(List<Ref<CharacterLight>> lights) { m_charaLights = std::move(lights); }
    void SetStageLightRgbLcoator(const Ref<LightRgbScalingLocator>& locator) {
        m_stageLightRgbLocator = locator;
    }
    const List<Ref<CharacterLight>>& GetCharatLights() const { return m_charaLights; }
    const Ref<LightRgbScalingLocator>& GetStageLightRgbLcoator() const { return m_stageLightRgbLocator; }
    /// Shows or hides the stage light's marker, and so whether the animation steers that light.
    void SetEnableLightRgbLcoator(bool enable) { m_stageLightRgbLocator->SetActive(enable); }

    void SetAnimation(Ptr<AnimatorController> controller) {
        m_animatorPlayer.SetAnimation(std::move(controller));
    }
    void Play(i32 stateHash, float startTime, Action<> onEnded = {}) {
        m_animatorPlayer.Play(stateHash, startTime, std::move(onEnded));
    }

private:
    void OnCreate() override { m_animatorPlayer = AnimatorPlayer("LightManager", m_animator); }
    void OnDestroy() override {
        m_animator = {};
        m_animatorPlayer = {};
    }

    Ref<Animator> m_animator;
    Ref<LightRgbScalingLocator> m_stageLightRgbLocator;
    List<Ref<CharacterLight>> m_charaLights;
    OptionalRef<StageLight> m_stageLight;
    AnimatorPlayer m_animatorPlayer;

    KELM_FIELDS(m_animator, m_stageLightRgbLocator, m_charaLights)
};

/// Loads the light motions of a live, and switches between the song's and the appeals'. Once loaded it plays
/// the state "Idle" of the song's.
class LiveLightManager : public LoaderManager<LiveLightManager, AnimatorController, Ptr<AnimatorController>> {
public:
    /// The song's light motion, or the first light row when the song's motion has no row. An unknown song has
    /// no motion of its own and takes the first light row too, never another song's.
    static string GetMainAnimationPath(u32 musicId);

    /// Before `Load`. A song whose motion has no path takes that of song 0. `loadList` holds the appeals'
    /// motions; they play even where the song's light is disabled.
    void Init(u32 musicId, const List<string>& loadList, bool disableMusicLight);
    /// Does nothing without a stage.
    void SetupStageLight(const Ref<StageModel>& stageModel);
    void SetupCharacterLight(List<Ref<IdolModel>> idolModels);

    /// Resumes the song's motion, every idol with her light again; where the song's light is disabled, the
    /// fixed light comes back.
    void PlayMainAnimation(float startTime);
    /// Only she is followed, by the first light; the other lights stay on whom they followed. A motion that
    /// is not loaded changes nothing.
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId);
    /// Also where the song's light is disabled.
    void PlayAppealAnimation(Ptr<AnimatorController> controller);
    /// The i-th idol to the i-th light.
    void SetIdolModelsForAnimator(const List<Ref<IdolModel>>& idolModels);
    /// Holds the stage light and every idol's light at white, whatever the motion does.
    void EnableFixedStageLight();
    void DisableFixedStageLight();

private:
    Ptr<AnimatorController> OnLoadedAsset(const Ptr<AnimatorController>& asset) override { return asset; }
    void OnCompleted() override;
    void OnDestroy() override {
        m_mainAc = nullptr;
        m_lightAnimator = {};
        LoaderManager::OnDestroy();
    }

    Ref<LiveLightAnimator> m_lightAnimator;
    string m_mainAnimationName;
    Ptr<AnimatorController> m_mainAc;
    bool m_disableMusicLight = false;
    OptionalRef<LightRgbScalingLocator> m_rgbLocator;
    List<Ref<IdolModel>> m_idolModels;

    KELM_FIELDS(m_lightAnimator)
};

} // namespace kelm
