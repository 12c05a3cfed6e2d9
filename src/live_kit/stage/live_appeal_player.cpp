#include "live_kit/stage/live_appeal_player.h"

#include "core/sequence.h"
#include "live_kit/stage/live_camera_manager.h"
#include "live_kit/stage/live_effect.h"
#include "live_kit/stage/live_light_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_rules/live_clock.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_manager.h"

namespace kelm {

LiveAppealPlayer::LiveAppealPlayer(const Managers& managers, List<AppealInfo> appeals, bool isTenIdolLive)
    : m_managers(managers), m_appealInfoList(std::move(appeals)), m_isTenIdolLive(isTenIdolLive) {}

optional<AppealInfo> LiveAppealPlayer::GetAppealInfo(u32 appealId) const {
    const auto appeal = std::ranges::find(m_appealInfoList, appealId, &AppealInfo::AppealId);
    return appeal == m_appealInfoList.end() ? std::nullopt : optional(*appeal);
}

void LiveAppealPlayer::Play(const Ref<IdolModel>& idol, u32 appealId, Action<> onStarted, Action<> onEnded) {
    Play(idol, GetAppealInfo(appealId), std::move(onStarted), std::move(onEnded));
}

void LiveAppealPlayer::Play(const Ref<IdolModel>& idol, const optional<AppealInfo>& appeal,
                            Action<> onStarted, Action<> onEnded) {
    const bool canPlay = idol && appeal && !appeal->GetAppealAnimationOfCameraPath().empty();
    if (canPlay) PlayCore(idol, *appeal, onEnded);
    onStarted();
    if (!canPlay) onEnded();
}

void LiveAppealPlayer::Play(POSITION_TYPE position, u32 appealId, Action<> onStarted, Action<> onEnded) {
    const u32 positionId = position == POSITION_TYPE::NONE ? IdolModelCreateParameter::SUPPORTER_POSITION
                                                           : static_cast<u32>(position);
    const List<Ref<IdolModel>>& idols = m_managers.idols->GetIdolModels();
    const int index = FindIndex(
        idols, [&](const Ref<IdolModel>& idol) { return idol->CreateParam()->PositionId == positionId; });
    Play(index, appealId, std::move(onStarted), std::move(onEnded));
}

void LiveAppealPlayer::Play(int idolModelIndex, u32 appealId, Action<> onStarted, Action<> onEnded) {
    const Ref<IdolModel> idol =
        m_managers.idols ? ElementAtOrDefault(m_managers.idols->GetIdolModels(), idolModelIndex) : nullptr;
    Play(idol, appealId, std::move(onStarted), std::move(onEnded));
}

float LiveAppealPlayer::MusicTime() const {
    return GetMusicTimeFunc ? GetMusicTimeFunc() : LiveTimeManager::MusicTime();
}

void LiveAppealPlayer::PlayCore(const Ref<IdolModel>& idol, const AppealInfo& appeal, Action<> onEnded) {
    const auto& [idols, camera, stages, effects, lights] = m_managers;
    const bool isSpecial = appeal.IsSpAppeal();
    camera->PlayAppealAnimation(idol, appeal.GetAppealAnimationOfCameraPath(), Weak(this, [=, this] {
                                    StopAppealEffect();
                                    if (isSpecial) return PlayResult(idol, onEnded);
                                    ResumeLight();
                                    ResumeLive();
                                    onEnded();
                                }));
    if (isSpecial) OnStartForSpAppeal();
    if (appeal.IdolMotionId() != 0) idols->PlayAppealAnimation(idol, appeal.IdolMotionId());

    StopAppealEffect();
    m_currentAppealEffect = effects->GetEffectObject(appeal.GetEffectPath());
    if (m_currentAppealEffect) {
        m_currentAppealEffect->Attach(*idol->Bones().Dict());
        m_currentAppealEffect->Play();
    }

    if (!appeal.GetStageEffectPath().empty()) PlayStageEffect(appeal.GetStageEffectPath());
    stages->SetEnableMainStageAddMaterialLighting(appeal.GetStageEffectPath().empty());
    stages->HideAppealStageAll();
    isSpecial ? stages->ShowAppealStage(appeal.StageId()) : stages->ShowMainStage(true);

    lights->SetupStageLight(stages->GetStageModel(appeal.StageId()));
    lights->PlayAppealAnimation(idol, appeal.LightMotionId());
}

void LiveAppealPlayer::PlayStageEffect(const string& path) {
    if (m_currentStageEffect) m_currentStageEffect->Stop();
    const Ref<StageModel> stage = m_managers.stages->GetMainStageModel();
    m_currentStageEffect = stage ? m_managers.effects->GetEffectObject(path) : nullptr;
    if (m_currentStageEffect) {
        m_currentStageEffect->Attach(*stage->GetTransformDictionary());
        m_currentStageEffect->Play();
    }
    ResumeLight();
    m_managers.idols->ReturnMainAnimation(MusicTime());
}

void LiveAppealPlayer::PlayResult(const Ref<IdolModel>& idol, Action<> onEnded) {
    const auto& [idols, camera, stages, effects, lights] = m_managers;
    stages->ShowMainStage(true);
    m_isTenIdolLive ? idols->PlayAppealResultAnimationFor10Live(idol)
                    : idols->PlayAppealResultAnimation(idol);
    if (const auto effect = effects->GetEffectObject(LiveEffectManager::GetSpAppealResultEffectPath()))
        effect->Play();
    ResumeLight();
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
    m_managers.lights->PlayMainAnimation(MusicTime());
    m_managers.lights->SetupStageLight(m_managers.stages->GetMainStageModel());
}

void LiveAppealPlayer::ResumeLive() {
    const float time = MusicTime();
    m_managers.stages->ShowMainStage(true);
    m_managers.stages->SetEnableMainStageAddMaterialLighting(false);
    m_managers.camera->PlayMainAnimation(time);
    m_managers.idols->ReturnMainAnimation(time);
}

} // namespace kelm
