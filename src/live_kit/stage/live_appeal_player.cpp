#include "live_kit/stage/live_appeal_player.h"

#include "live_kit/stage/live_camera_manager.h"
#include "live_kit/stage/live_effect.h"
#include "live_kit/stage/live_light_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_rules/live_clock.h"
#include "model3d/idol/idol_model_manager.h"

namespace kelm {

LiveAppealPlayer::LiveAppealPlayer(const Managers& managers, List<AppealInfo> appeals, bool isTenIdolLive)
    : m_managers(managers), m_appealInfoList(std::move(appeals)), m_isTenIdolLive(isTenIdolLive) {}

void LiveAppealPlayer::Play(const Ref<IdolModel>& idol, u32 appealId, Action<> onStarted, Action<> onEnded) {
    const auto appeal = std::ranges::find(m_appealInfoList, appealId, &AppealInfo::AppealId);
    const bool canPlay =
        idol && appeal != m_appealInfoList.end() && !appeal->GetAppealAnimationOfCameraPath().empty();
    if (canPlay) PlayCore(idol, *appeal, onEnded);
    onStarted();
    if (!canPlay) onEnded();
}

void LiveAppealPlayer::PlayCore(const Ref<IdolModel>& idol, const AppealInfo& appeal, Action<> onEnded) {
    const auto& [idols, camera, stages, effects, lights] = m_managers;
    const bool isSpecial = appeal.IsSpAppeal();
    camera->PlayAppealAnimation(idol, appeal.GetAppealAnimationOfCameraPath(), Weak(this, [=, this] {
                                    StopAppealEffect();
                                    ResumeLight();
                                    if (isSpecial) return PlayResult(idol, onEnded);
                                    ResumeLive();
                                    onEnded();
                                }));
    if (isSpecial) OnStartForSpAppeal();
    if (appeal.IdolMotionId() != 0) idols->PlayAppealAnimation(idol, appeal.IdolMotionId());

    StopAppealEffect();
    m_currentAppealEffect = effects->GetAsset(appeal.GetEffectPath());
    if (m_currentAppealEffect) {
        m_currentAppealEffect->Attach(*idol->Bones().Dict());
        m_currentAppealEffect->Play();
    }

    stages->HideAppealStageAll();
    isSpecial ? stages->ShowAppealStage(appeal.StageId()) : stages->ShowMainStage(true);
    stages->SetEnableMainStageAddMaterialLighting(appeal.GetStageEffectPath().empty());
    if (!appeal.GetStageEffectPath().empty()) PlayStageEffect(appeal.GetStageEffectPath());

    lights->SetupStageLight(stages->GetStageModel(appeal.StageId()));
    lights->PlayAppealAnimation(idol, appeal.LightMotionId());
}

void LiveAppealPlayer::PlayStageEffect(const string& path) {
    if (m_currentStageEffect) m_currentStageEffect->Stop();
    const Ref<StageModel> stage = m_managers.stages->GetMainStageModel();
    m_currentStageEffect = stage ? m_managers.effects->GetAsset(path) : nullptr;
    if (m_currentStageEffect) {
        m_currentStageEffect->Attach(*stage->GetTransformDictionary());
        m_currentStageEffect->Play();
    }
    ResumeLight();
    m_managers.idols->ReturnMainAnimation(LiveTimeManager::MusicTime());
}

void LiveAppealPlayer::PlayResult(const Ref<IdolModel>& idol, Action<> onEnded) {
    const auto& [idols, camera, stages, effects, lights] = m_managers;
    stages->ShowMainStage(true);
    m_isTenIdolLive ? idols->PlayAppealResultAnimationFor10Live(idol)
                    : idols->PlayAppealResultAnimation(idol);
    if (const auto effect = effects->GetAsset(LiveEffectManager::SP_APPEAL_RESULT_PATH)) effect->Play();
    camera->PlayAppealResultAnimation(idol, Weak(this, [this, onEnded] {
                                          OnEndForSpAppealResultEffect();
                                          ResumeLive();
                                          onEnded();
                                      }));
    OnStartForSpAppealResultEffect();
}

void LiveAppealPlayer::StopAppealEffect() {
    if (const Ref<LiveEffectObject> effect = std::exchange(m_currentAppealEffect, nullptr)) effect->Stop();
}

void LiveAppealPlayer::ResumeLight() {
    m_managers.lights->PlayMainAnimation(LiveTimeManager::MusicTime());
    m_managers.lights->SetupStageLight(m_managers.stages->GetMainStageModel());
}

void LiveAppealPlayer::ResumeLive() {
    const float time = LiveTimeManager::MusicTime();
    m_managers.stages->ShowMainStage(true);
    m_managers.stages->SetEnableMainStageAddMaterialLighting(false);
    m_managers.camera->PlayMainAnimation(time);
    m_managers.idols->ReturnMainAnimation(time);
}

} // namespace kelm
