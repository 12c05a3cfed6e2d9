#include "menus/home/menu_idol_motion_manager.h"

#include "content/sound/home_voice_type_checker.h"
#include "content/sound/voice_handle.h"
#include "core/random_utils.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm {

MenuIdolMotionManager::MenuIdolMotionManager(const LoadHomeDataP& data, u32 charaId)
    : m_voiceHandle(VoiceHandle::GetHandle(VoiceFileType::COMMON, charaId)) {
    const List<HOME_VOICE_TYPE> types = HomeVoiceTypeChecker::ToList(data);
    m_commentMstList = FindAll(CharaCommentTable::FindAllAtCharaId(charaId),
                               [&](const auto& line) { return Contains(types, line->VoiceType); });
    m_notPlayCommentMstList = m_commentMstList;
}

Ptr<CharaCommentMst> MenuIdolMotionManager::Draw(bool isTouch) {
    const auto candidates = FindAll(m_notPlayCommentMstList, [=](const auto& line) {
        return isTouch || HomeVoiceTypeExt::IsNotTouch(line->VoiceType);
    });
    const Ptr<CharaCommentMst> line = ElementAtRandom(candidates);
    std::erase(m_notPlayCommentMstList, line);
    if (candidates.size() < 2) m_notPlayCommentMstList = m_commentMstList;
    return line;
}

void MenuIdolMotionManager::Play(bool instant, Action<> onEnded) {
    Ptr<CharaCommentMst> line = Draw(instant);
    // Touches may have used up the idle lines of the round. Without a second try she would fall silent for
    // good.
    if (!line) line = Draw(instant);
    line ? Play(*line, instant, std::move(onEnded)) : Stop();
}

void MenuIdolMotionManager::Play(const CharaCommentMst& line, bool instant, Action<> onEnded) {
    Stop();
    Action<> speak;
    if (!line.VoiceName.empty()) {
        speak = [voice = m_voiceHandle, cue = line.VoiceName] {
            VoiceHandleExt::PlayIfNotNll(voice, cue, ThreeDBackgroundScene::BreakIdolModelLoopingMotion);
        };
    }
    ThreeDBackgroundScene::PlayIdolModelBasicMotion(line.IdolMotionType, instant, speak, std::move(onEnded));
}

void MenuIdolMotionManager::Stop() {
    VoiceHandleExt::StopIfNotNll(m_voiceHandle);
}

void MenuIdolMotionManager::Clear() {
    Stop();
    VoiceHandleExt::RemoveCueSheetIfNotNull(m_voiceHandle);
    ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
    ThreeDBackgroundScene::ClearIdolModelBasicMotionEvent();
}

void MenuIdolMotionManager::Timer::Restart() {
    m_remaining = Random::Range(m_minTime, m_maxTime);
}

void MenuIdolMotionManager::Timer::Update(float deltaTime) {
    if (!m_remaining || !ThreeDBackgroundScene::IsPlayingIdleMotionOfIdolModel()) return;
    *m_remaining -= deltaTime;
    if (*m_remaining > 0) return;
    End();
    mOnExecute();
}

} // namespace kelm
