#include "menus/login_bonus/idol_motion_manager.h"

#include "content/sound/voice_handle.h"
#include "master/charas/chara_comment.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm::login_bonus {

IdolMotionManager::IdolMotionManager(u32 charaId)
    : m_charaId(charaId), m_voiceHandle(VoiceHandle::GetHandle(VoiceFileType::COMMON, charaId)) {}

void IdolMotionManager::Play(LOGIN_VOICE_TYPE occasion, bool instant, Action<> onEnded) {
    const auto row = FindAt(LoginVoiceMotionTable::FindAllAtCharaId(m_charaId),
                            &LoginVoiceMotionMst::LoginVoiceType, occasion);
    if (!row) return onEnded();
    Stop();
    const auto speak = [voice = m_voiceHandle, cue = row->CueName] {
        if (!cue.empty())
            VoiceHandleExt::PlayIfNotNll(voice, cue, ThreeDBackgroundScene::BreakIdolModelLoopingMotion);
    };
    ThreeDBackgroundScene::PlayIdolModelBasicMotion(row->IdolMotionType, instant, speak, std::move(onEnded));
}

void IdolMotionManager::Stop() {
    VoiceHandleExt::StopIfNotNll(m_voiceHandle);
    ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
    ThreeDBackgroundScene::ClearIdolModelBasicMotionEvent();
}

void IdolMotionManager::Clear() {
    Stop();
    VoiceHandleExt::RemoveCueSheetIfNotNull(m_voiceHandle);
}

} // namespace kelm::login_bonus
