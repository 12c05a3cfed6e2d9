/*
 * Wraps a built idol model for the VR scenes, passing placement and motion on to it and playing
 * her voice through a sound source attached to her head. That source is the shared state behind
 * playing, stopping and the status queries, and the cue sheet's name must be set before a voice is
 * played from it.
 */
#include "vr/scene/vr_idol_model.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/names/animator_names.h"
#include "core/scene/frame_wait_utils.h"
#include "model3d/idol/idol_model.h"
#include "platform/scene/rotation.h"
#include "platform/scene/scene_object.h"
#include "vr/rig/gazer.h"

namespace kelm::vr {

VrIdolModel::VrIdolModel(Ref<kelm::IdolModel> idolModel) : m_idolModel(std::move(idolModel)) {
    // Goes through the member because the parameter has already been moved from. The source sits
    // on the head bone, so a voice with 3D positioning follows her movements.
    m_voiceObject = m_idolModel->GetBone(IdolBone::Type::Head, true)->AddComponent<SoundSource>();
}

void VrIdolModel::SetPosition(const Vec3& position) {
    m_idolModel->SetPosition(position);
}

void VrIdolModel::SetRotation(float yRotation) {
    m_idolModel->SetRotation(Rotations::FromEuler({0, yRotation, 0}));
}

void VrIdolModel::PlayAnimation(float time) {
    m_idolModel->PlayAnimation(AnimatorHash::MainState, time, false);
}

float VrIdolModel::GetAnimationLength() {
    // Length and elapsed time both come from the body's player, so the two can be compared.
    return m_idolModel->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetLength();
}

float VrIdolModel::GetAnimationElapsed() {
    return m_idolModel->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetTime();
}

void VrIdolModel::CreateGazerBlocker() {
    const Ref<SceneObject> blocker = SceneObject::Create("Blocker");
    blocker->SetLayer("VrGazerBlocker");
    const Ref<GazerBlocker> box = blocker->AddComponent<GazerBlocker>();
    blocker->SetParent(m_idolModel->GetBone(IdolBone::Type::Pelvis, true), true);
    // Half a unit wide and deep and as tall as the idol, hung on her pelvis so that it moves with
    // her.
    box->SetSize({0.5f, m_idolModel->GetHeight(), 0.5f});
}

bool VrIdolModel::PlayVoice(const string& cueName, int startTime, bool use3d, Action<> onEnded) {
    const bool isStarted = MiddlewareSoundManager::PlaySound(
        m_voiceObject, m_cueSheetName, cueName, {.StartTime = startTime, .Use3dPositioning = use3d});
    // The wait holds its own reference to the source instead of this object, which may be gone
    // before the voice ends. If the source itself goes, the condition stays false.
    const Ref<SoundSource> voice = m_voiceObject;
    FrameWaitUtils::CallWaitForCondition(
        voice, [voice] { return voice && voice->Status() == SoundStatus::PlayEnd; }, std::move(onEnded));
    return isStarted;
}

void VrIdolModel::StopVoice(float fadeoutTime, Action<> onEnded) {
    MiddlewareSoundManager::StopSound(m_voiceObject, fadeoutTime, std::move(onEnded));
}

void VrIdolModel::RemoveQueSheet() {
    // The sound manager may already be gone when a scene is torn down, and an idol without a voice
    // has no sheet to remove.
    if (MiddlewareSoundManager::IsValid() && !m_cueSheetName.empty())
        MiddlewareSoundManager::RemoveCueSheet(m_cueSheetName);
}

SoundStatus VrIdolModel::VoiceStatus() const {
    // No source counts as stopped, so IsVoiceEnd then answers true.
    return m_voiceObject ? m_voiceObject->Status() : SoundStatus::Stop;
}

bool VrIdolModel::IsVoiceEnd() const {
    const SoundStatus status = VoiceStatus();
    // A stopped voice counts as ended here, while the callback of PlayVoice waits for PlayEnd
    // alone. A voice still being prepared has not ended.
    return status == SoundStatus::Stop || status == SoundStatus::PlayEnd;
}

} // namespace kelm::vr
