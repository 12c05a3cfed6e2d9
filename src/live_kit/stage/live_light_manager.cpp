/*
 * Steers a live's lights through animator controllers, going from the song's motion to an appeal's
 * and back. Init names what to load, OnCompleted starts the song's controller in its idle state,
 * and the two Setup methods bind the stage's lights and the idols to the rig. The song's
 * controller and the full idol list are kept through an appeal, so that PlayMainAnimation can put
 * both back.
 */
#include "live_kit/stage/live_light_manager.h"

#include "core/names/animator_names.h"
#include "master/live/live_motion.h"
#include "master/live/music.h"
#include "model3d/idol/idol_model.h"
#include "model3d/stage/stage_model.h"

namespace kelm {
namespace {

// An appeal's motion id without a row gets the first row's path too, and then plays only if that
// path was loaded.
string MotionPath(u32 motionId) {
    return LightMotionTable::FindOrFirst(&LightMotionMst::MotionId, motionId)->AssetPath();
}

} // namespace

KELM_COMPONENT(LiveLightAnimator)
KELM_COMPONENT(LiveLightManager)

void LiveLightAnimator::SetCharatLight(const Ref<Light>& light) {
    for (const Ref<CharacterLight>& charaLight : m_charaLights) charaLight->SetLight(light);
}

void LiveLightAnimator::SetStageLight(const Ref<StageLight>& stageLight) {
    m_stageLight = stageLight;
    m_stageLightRgbLocator->SetLight(stageLight);
}

void LiveLightAnimator::SetIdolModel(int index, const Ref<IdolModel>& idolModel) {
    // With no lights the modulo below would divide by zero.
    if (m_charaLights.empty()) return;
    // With 3 lights, index 4 lands on light 1 (4 % 3). Idols 0 to 4 set in order leave the lights
    // on idols 3, 4 and 2.
    m_charaLights[index % m_charaLights.Count()]->SetIdolModel(idolModel);
}

string LiveLightManager::GetMainAnimationPath(u32 musicId) {
    const Ptr<MusicMst> music = MusicTable::FindAtMusicId(musicId);
    return music ? MotionPath(music->LightMotionId()) : LightMotionTable::First()->AssetPath();
}

void LiveLightManager::Init(u32 musicId, const List<string>& loadList, bool disableMusicLight) {
    m_disableMusicLight = disableMusicLight;
    m_mainAnimationName = GetMainAnimationPath(musicId);
    if (m_mainAnimationName.empty()) m_mainAnimationName = GetMainAnimationPath(0);
    SetLoadList({m_mainAnimationName});
    SetLoadList(loadList);
}

void LiveLightManager::OnCompleted() {
    m_mainAc = GetAsset(m_mainAnimationName);
    m_lightAnimator->SetAnimation(m_mainAc);
    m_lightAnimator->Play(AnimatorHash::IdleState, 0);
}

void LiveLightManager::SetupStageLight(const Ref<StageModel>& stageModel) {
    if (!stageModel) return;
    m_lightAnimator->SetCharatLight(stageModel->GetCharacterLight());
    m_lightAnimator->SetStageLight(stageModel->GetStageLight());
    // Must come before EnableFixedStageLight, which reaches the stage light only through this
    // field.
    m_rgbLocator = m_lightAnimator->GetStageLightRgbLcoator();
    if (m_disableMusicLight) EnableFixedStageLight();
}

void LiveLightManager::SetupCharacterLight(List<Ref<IdolModel>> idolModels) {
    m_idolModels = std::move(idolModels);
    SetIdolModelsForAnimator(m_idolModels);
}

void LiveLightManager::PlayMainAnimation(float startTime) {
    m_lightAnimator->SetAnimation(m_mainAc);
    m_lightAnimator->Play(AnimatorHash::MainState, startTime);
    // An appeal has put its own idol on the first light, so the whole list is handed out again.
    SetIdolModelsForAnimator(m_idolModels);
    // Starting an appeal lifts the fixed scaling, so it has to be set anew here.
    if (m_disableMusicLight) EnableFixedStageLight();
}

void LiveLightManager::PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId) {
    Ptr<AnimatorController> controller = GetAsset(MotionPath(motionId));
    if (!controller) return;
    // A list of one gives her index 0, hence the first light.
    SetIdolModelsForAnimator({idolModel});
    PlayAppealAnimation(std::move(controller));
}

void LiveLightManager::PlayAppealAnimation(Ptr<AnimatorController> controller) {
    DisableFixedStageLight();
    m_lightAnimator->SetAnimation(std::move(controller));
    m_lightAnimator->Play(AnimatorHash::MainState, 0);
}

void LiveLightManager::SetIdolModelsForAnimator(const List<Ref<IdolModel>>& idolModels) {
    for (int i = 0; i < idolModels.Count(); ++i) m_lightAnimator->SetIdolModel(i, idolModels[i]);
}

void LiveLightManager::EnableFixedStageLight() {
    // Still empty when SetupStageLight has not run or was given no stage.
    if (m_rgbLocator) m_rgbLocator->EnalbeFixedScaling(1, 1, 1);
    for (const Ref<CharacterLight>& light : m_lightAnimator->GetCharatLights())
        if (const Ref<LightRgbScalingLocator>& locator = light->GetRgbLocator())
            locator->EnalbeFixedScaling(1, 1, 1);
}

void LiveLightManager::DisableFixedStageLight() {
    if (m_rgbLocator) m_rgbLocator->DisableFixedScaling();
    for (const Ref<CharacterLight>& light : m_lightAnimator->GetCharatLights())
        if (const Ref<LightRgbScalingLocator>& locator = light->GetRgbLocator())
            locator->DisableFixedScaling();
}

} // namespace kelm
