#pragma once

#include "content/bundles/loader_manager.h"
#include "model3d/animation/animator_player.h"
#include "model3d/graphics/lights.h"

namespace kelm {

class StageModel;

/// The light rig: its animator moves one marker for the stage's light and one for each idol's.
class LiveLightAnimator : public Component {
public:
    void SetStageLight(const Ref<StageLight>& light) { m_stageLightRgbLocator->SetLight(light); }
    /// Idols beyond the number of lights take them over from the first.
    void SetIdolModels(const List<Ref<IdolModel>>& idolModels);
    /// Holds every light at white, whatever the motion does.
    void SetFixed(bool isFixed);
    void Play(Ptr<AnimatorController> controller, i32 stateHash, float startTime);

private:
    Ref<Animator> m_animator;
    Ref<LightRgbScalingLocator> m_stageLightRgbLocator;
    List<Ref<CharacterLight>> m_charaLights;

    KELM_FIELDS(m_animator, m_stageLightRgbLocator, m_charaLights)
};

/// Loads the light motions of a live, and switches between the song's and the appeals'. Once loaded it plays
/// the state "Idle" of the song's.
class LiveLightManager : public LoaderManager<LiveLightManager, AnimatorController, Ptr<AnimatorController>> {
public:
    /// The song's light motion. An unknown song, or one whose motion has no row, takes the first rows; a row
    /// without a path takes that of song 0.
    static string GetMainAnimationPath(u32 musicId);

    /// Before `Load`. `loadList` holds the appeals' motions; they play even where the song's light is
    /// disabled.
    void Init(u32 musicId, const List<string>& loadList, bool disableMusicLight);
    /// Does nothing without a stage.
    void SetupStageLight(const Ref<StageModel>& stageModel);
    void SetupCharacterLight(List<Ref<IdolModel>> idolModels);

    void PlayMainAnimation(float startTime);
    /// She gets the first idol's light. A motion that is not loaded changes nothing.
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId);

private:
    Ptr<AnimatorController> OnLoadedAsset(const Ptr<AnimatorController>& asset) override { return asset; }
    void OnCompleted() override;

    Ref<LiveLightAnimator> m_lightAnimator;
    string m_mainAnimationName;
    bool m_disableMusicLight = false;
    List<Ref<IdolModel>> m_idolModels;

    KELM_FIELDS(m_lightAnimator)
};

} // namespace kelm
