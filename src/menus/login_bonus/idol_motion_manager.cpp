/*
 * Makes the background idol react with a motion and a voice cue. `Play` starts the motion, whose
 * loop callback starts the cue, and the cue's end breaks the loop so that the motion can finish.
 * The idol is reached through static calls, so managers share her, while each holds its own voice
 * handle.
 */
#include "menus/login_bonus/idol_motion_manager.h"

#include "content/sound/voice_handle.h"
#include "master/charas/chara_comment.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm::login_bonus {

namespace {

/// The cue on `voice`, whose end breaks the idol's loop; without a voice the loop is broken at once.
void Speak(const Ptr<VoiceHandle>& voice, const string& cueName) {
    // Returns without breaking the loop, so a motion played with an empty cue goes on until `Stop`
    // or another `Play`.
    if (cueName.empty()) return;
    VoiceHandleExt::PlayIfNotNll(voice, cueName, ThreeDBackgroundScene::BreakIdolModelLoopingMotion);
}

} // namespace

IdolMotionManager::IdolMotionManager(u32 charaId)
    : m_charaId(charaId), m_voiceHandol(VoiceHandle::GetHandle(VoiceFileType::COMMON, charaId)) {}

void IdolMotionManager::Play(LOGIN_VOICE_TYPE occasion, bool instant, Action<> onEnded) {
    const auto row = FindAt(LoginVoiceMotionTable::FindAllAtCharaId(m_charaId),
                            &LoginVoiceMotionMst::LoginVoiceType, occasion);
    // Returns before `Stop`, so a reaction already playing is left alone.
    if (!row) return onEnded();
    Play(row->CueName(), row->IdolMotionType(), instant, std::move(onEnded));
}

void IdolMotionManager::Play(const string& cueName, IDOL_BASIC_MOTION_TYPE motionType, bool instant,
                             Action<> onEnded) {
    // Ends the previous cue and motion first, so the old reaction does not run on into the new
    // one.
    Stop();
    // The loop may begin after this manager is gone: it keeps the voice, not the manager.
    ThreeDBackgroundScene::PlayIdolModelBasicMotion(
        motionType, instant, [voice = m_voiceHandol, cueName] { Speak(voice, cueName); }, std::move(onEnded));
}

void IdolMotionManager::PlayVoice(const string& cueName) {
    Speak(m_voiceHandol, cueName);
}

void IdolMotionManager::Stop() {
    VoiceHandleExt::StopIfNotNll(m_voiceHandol);
    // Breaks the loop directly instead of relying on the stopped cue to do it.
    ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
    ThreeDBackgroundScene::ClearIdolModelBasicMotionEvent();
}

void IdolMotionManager::Clear() {
    // The voice is stopped before its cue sheet is removed.
    Stop();
    VoiceHandleExt::RemoveCueSheetIfNotNull(m_voiceHandol);
}

void IdolMotionManagerExt::PlayIfNotNull(optional<IdolMotionManager>& manager, LOGIN_VOICE_TYPE occasion,
                                         bool instant, Action<> onEnded) {
    // Without a manager the callback still runs, so a caller that waits for it goes on.
    if (!manager) return onEnded();
    manager->Play(occasion, instant, std::move(onEnded));
}

void IdolMotionManagerExt::ClearIfNotNull(optional<IdolMotionManager>& manager) {
    if (manager) manager->Clear();
}

} // namespace kelm::login_bonus
