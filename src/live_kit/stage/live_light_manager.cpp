#include "live_kit/stage/live_light_manager.h"

#include "core/names/animator_names.h"
#include "master/live/live_motion.h"
#include "master/live/music.h"
#include "model3d/idol/idol_model.h"
#include "model3d/stage/stage_model.h"

namespace kelm {
namespace {

string MotionPath(u32 motionId) {
    return LightMotionTable::FindOrFirst(&LightMotionMst::MotionId, motionId)->AssetPath;
}

} // namespace

KELM_COMPONENT(LiveLightAnimator)
KELM_COMPONENT(LiveLightManager)

void LiveLightAnimator::SetIdolModels(const List<Ref<IdolModel>>& idolModels) {
    if (m_charaLights.empty()) return;
    for (int i = 0; i < idolModels.Count(); ++i)
        m_charaLights[i % m_charaLights.Count()]->SetIdolModel(idolModels[i]);
}

void LiveLightAnimator::SetFixed(bool isFixed) {
    const auto set = [isFixed](LightRgbScalingLocator& locator) {
        isFixed ? locator.EnalbeFixedScaling(Vec3(1)) : locator.DisableFixedScaling();
    };
    set(*m_stageLightRgbLocator);
    for (const Ref<CharacterLight>& light : m_charaLights) set(*light->GetRgbLocator());
}

void LiveLightAnimator::Play(Ptr<AnimatorController> controller, i32 stateHash, float startTime) {
    AnimatorPlayer player("LightManager", m_animator);
    player.SetAnimation(std::move(controller));
    player.Play(stateHash, startTime);
}

string LiveLightManager::GetMainAnimationPath(u32 musicId) {
    const auto pathOf = [](u32 id) {
        return MotionPath(MusicTable::FindOrFirst(&MusicMst::MusicId, id)->LightMotionId);
    };
    string path = pathOf(musicId);
    return path.empty() ? pathOf(0) : path;
}

void LiveLightManager::Init(u32 musicId, const List<string>& loadList, bool disableMusicLight) {
    m_disableMusicLight = disableMusicLight;
    m_mainAnimationName = GetMainAnimationPath(musicId);
    SetLoadList({m_mainAnimationName});
    SetLoadList(loadList);
}

void LiveLightManager::OnCompleted() {
    m_lightAnimator->Play(GetAsset(m_mainAnimationName), AnimatorHash::IdleState, 0);
}

void LiveLightManager::SetupStageLight(const Ref<StageModel>& stageModel) {
    if (!stageModel) return;
    m_lightAnimator->SetStageLight(stageModel->GetStageLight());
    m_lightAnimator->SetFixed(m_disableMusicLight);
}

void LiveLightManager::SetupCharacterLight(List<Ref<IdolModel>> idolModels) {
    m_idolModels = std::move(idolModels);
    m_lightAnimator->SetIdolModels(m_idolModels);
}

void LiveLightManager::PlayMainAnimation(float startTime) {
    m_lightAnimator->Play(GetAsset(m_mainAnimationName), AnimatorHash::MainState, startTime);
    m_lightAnimator->SetIdolModels(m_idolModels);
    m_lightAnimator->SetFixed(m_disableMusicLight);
}

void LiveLightManager::PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId) {
    const Ptr<AnimatorController> controller = GetAsset(MotionPath(motionId));
    if (!controller) return;
    // The first idol takes hers in exchange: she may stay in view, and must not be left without a light.
    List<Ref<IdolModel>> idols = m_idolModels;
    if (const auto her = std::ranges::find(idols, idolModel); her != idols.end())
        std::iter_swap(idols.begin(), her);
    m_lightAnimator->SetIdolModels(idols);
    m_lightAnimator->SetFixed(false);
    m_lightAnimator->Play(controller, AnimatorHash::MainState, 0);
}

} // namespace kelm
