/*
 * Carries an appeal from the request to the return of the live. The public overloads narrow
 * position, index or id down to one guarded Play, and PlayCore then switches camera, idol,
 * effects, stage and lights. The end of the camera motion drives what follows: an ordinary appeal
 * goes straight back to the live, while a special one first passes through PlayResult, whose own
 * camera motion ends the chain. The two current effect fields remember what was started last, so
 * that a later appeal can stop it.
 */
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

// Without a manager, or when it has no list yet, the list of models stays empty, so a lookup by
// position finds nobody.
LiveAppealPlayer::LiveAppealPlayer(const Ref<IdolModelManager>& idolModelManager,
                                   const Ref<LiveCameraManager>& cameraManager,
                                   const Ref<LiveStageManager>& stageManager,
                                   const Ref<LiveEffectManager>& effectManager,
                                   const Ref<LiveLightManager>& lightManager, bool isTenIdolLive)
    : m_idolModelManager(idolModelManager),
      m_idolModels(idolModelManager ? idolModelManager->GetIdolModels().value_or(List<Ref<IdolModel>>{})
                                    : List<Ref<IdolModel>>{}),
      m_cameraManager(cameraManager), m_stageManager(stageManager), m_effectManager(effectManager),
      m_lightManager(lightManager), m_isTenIdolLive(isTenIdolLive) {}

optional<AppealInfo> LiveAppealPlayer::GetAppealInfo(u32 appealId) const {
    // The result is a copy, so a later SetAppealInfoList does not change an appeal that was
    // already looked up.
    const auto appeal = std::ranges::find(m_appealInfoList, appealId, &AppealInfo::AppealId);
    return appeal == m_appealInfoList.end() ? std::nullopt : optional(*appeal);
}

void LiveAppealPlayer::Play(const Ref<IdolModel>& idol, u32 appealId, Action<> onStarted, Action<> onEnded) {
    Play(idol, GetAppealInfo(appealId), std::move(onStarted), std::move(onEnded));
}

void LiveAppealPlayer::Play(const Ref<IdolModel>& idol, const optional<AppealInfo>& appeal,
                            Action<> onStarted, Action<> onEnded) {
    // PlayCore comes before onStarted, so the caller finds the appeal's camera, stage and lights
    // already set. An appeal that cannot play still reports its start before its end.
    const bool canPlay = idol && appeal && !appeal->GetAppealAnimationOfCameraPath().empty();
    if (canPlay) PlayCore(idol, *appeal, onEnded);
    onStarted();
    if (!canPlay) onEnded();
}

// The idol by the place she was made for, not by her index: a unit with an empty place has no model for it,
// so the models after it stand one index early, and an appeal by index would play on her neighbour.
Ref<IdolModel> LiveAppealPlayer::FindAtPosition(POSITION_TYPE position) const {
    // The enum's number serves as the id: a position of value 3 looks for the model made with
    // PositionId 3.
    const u32 positionId = position == POSITION_TYPE::NONE ? IdolModelCreateParameter::SUPPORTER_POSITION
                                                           : static_cast<u32>(position);
    return Find(m_idolModels,
                [&](const Ref<IdolModel>& idol) { return idol->CreateParam()->PositionId == positionId; });
}

void LiveAppealPlayer::Play(POSITION_TYPE position, u32 appealId, Action<> onStarted, Action<> onEnded) {
    Play(FindAtPosition(position), appealId, std::move(onStarted), std::move(onEnded));
}

void LiveAppealPlayer::Play(POSITION_TYPE position, const AppealInfo& appeal, Action<> onStarted,
                            Action<> onEnded) {
    Play(FindAtPosition(position), optional(appeal), std::move(onStarted), std::move(onEnded));
}

void LiveAppealPlayer::Play(int idolModelIndex, u32 appealId, Action<> onStarted, Action<> onEnded) {
    Play(ElementAtOrDefault(m_idolModels, idolModelIndex), appealId, std::move(onStarted),
         std::move(onEnded));
}

float LiveAppealPlayer::MusicTime() const {
    return GetMusicTimeFunc ? GetMusicTimeFunc() : LiveTimeManager::MusicTime();
}

void LiveAppealPlayer::PlayCore(const Ref<IdolModel>& idol, const AppealInfo& appeal, Action<> onEnded) {
    const bool isSpecial = appeal.IsSpAppeal();
    // The camera manager keeps one appeal callback, so an appeal that takes over replaces this
    // one, and the onEnded of the earlier appeal is not called.
    m_cameraManager->PlayAppealAnimation(idol, appeal.CameraMotionId(), Weak(this, [=, this] {
                                             StopAppealEffect();
                                             // A special appeal is not over yet: onEnded is handed
                                             // on, and the live resumes after the closing pose.
                                             if (isSpecial) return PlayResult(idol, onEnded);
                                             ResumeLight();
                                             ResumeLive();
                                             onEnded();
                                         }));
    if (isSpecial) OnStartForSpAppeal();
    // A motion id of 0 leaves the idol in the motion she is in.
    if (appeal.IdolMotionId() != 0) m_idolModelManager->PlayAppealAnimation(idol, appeal.IdolMotionId());

    // The effect manager hands out one shared object per path, so the same appeal twice in a row
    // gets the same effect. Its parts must be back under their root before Attach collects them
    // again.
    StopAppealEffect();
    m_currentAppealEffect = m_effectManager->GetEffectObject(appeal.GetEffectPath());
    if (m_currentAppealEffect) {
        m_currentAppealEffect->Attach(*idol->Bones().Dict());
        m_currentAppealEffect->Play();
    }

    // PlayStageEffect puts the song's lights back on, so it has to come before the appeal's own
    // lights at the end of this method.
    if (!appeal.GetStageEffectPath().empty()) PlayStageEffect(appeal.GetStageEffectPath());
    m_stageManager->SetEnableMainStageAddMaterialLighting(appeal.GetStageEffectPath().empty());
    // A special appeal that was taken over has not run its own ending, so its stage may still be
    // showing.
    m_stageManager->HideAppealStageAll();
    isSpecial ? m_stageManager->ShowAppealStage(appeal.StageId()) : m_stageManager->ShowMainStage(true);

    if (const Ref<StageModel> appealStage = m_stageManager->GetStageModel(appeal.StageId()))
        m_lightManager->SetupStageLight(appealStage);
    m_lightManager->PlayAppealAnimation(idol, appeal.LightMotionId());
}

void LiveAppealPlayer::PlayStageEffect(const string& path) {
    // Unlike the appeal effect, a stage effect is not stopped with its appeal: it runs to its own
    // end or until the next one replaces it.
    if (m_currentStageEffect) m_currentStageEffect->Stop();
    const Ref<StageModel> stage = m_stageManager->GetMainStageModel();
    m_currentStageEffect = stage ? m_effectManager->GetEffectObject(path) : nullptr;
    if (m_currentStageEffect) {
        m_currentStageEffect->Attach(*stage->GetTransformDictionary());
        m_currentStageEffect->Play();
    }
    ResumeLight();
    m_idolModelManager->ReturnMainAnimation(MusicTime());
}

void LiveAppealPlayer::PlayResult(const Ref<IdolModel>& idol, Action<> onEnded) {
    m_stageManager->ShowMainStage(true);
    m_isTenIdolLive ? m_idolModelManager->PlayAppealResultAnimationFor10Live(idol)
                    : m_idolModelManager->PlayAppealResultAnimation(idol);
    // The effect is optional, since the camera motion alone decides when the result is over.
    if (const auto effect =
            m_effectManager->GetEffectObject(LiveEffectManager::GetSpAppealResultEffectPath()))
        effect->Play();
    // The lights return to the song here already, which is why the callback below calls only
    // ResumeLive.
    ResumeLight();
    m_cameraManager->PlayAppealResultAnimation(idol, Weak(this, [this, onEnded] {
                                                   OnEndForSpAppealResultEffect();
                                                   ResumeLive();
                                                   onEnded();
                                               }));
    OnStartForSpAppealResultEffect();
}

void LiveAppealPlayer::StopAppealEffect() {
    // The field is emptied before Stop, so a second call finds nothing to do.
    if (const Ref<LiveEffectObject> effect = std::exchange(m_currentAppealEffect, nullptr)) effect->Stop();
}

void LiveAppealPlayer::ResumeLight() {
    m_lightManager->PlayMainAnimation(MusicTime());
    m_lightManager->SetupStageLight(m_stageManager->GetMainStageModel());
}

void LiveAppealPlayer::ResumeLive() {
    // Read once, so that camera and idols go on from the same moment of the song.
    const float time = MusicTime();
    m_stageManager->ShowMainStage(true);
    m_stageManager->SetEnableMainStageAddMaterialLighting(false);
    m_cameraManager->PlayMainAnimation(time);
    m_idolModelManager->ReturnMainAnimation(time);
}

} // namespace kelm
