/*
 * Picks a line for the idol and plays it as a motion, with a voice cue if the line has one. The
 * constructor narrows the character's comments to the voice types that the home data allows; Draw
 * takes from a shrinking copy of that list, and Play hands the result to the background scene.
 * Timer stands apart: Update counts down idle time and then runs the action given to Start.
 */
#include "menus/home/menu_idol_motion_manager.h"

#include <algorithm>

#include "content/sound/home_voice_type_checker.h"
#include "content/sound/voice_handle.h"
#include "core/random_utils.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm {

MenuIdolMotionManager::MenuIdolMotionManager(const LoadHomeDataP& data, u32 charaId)
    : m_voiceHandol(VoiceHandle::GetHandle(VoiceFileType::COMMON, charaId)) {
    const List<HOME_VOICE_TYPE> types = HomeVoiceTypeChecker::ToList(data);
    m_commentMstList = FindAll(CharaCommentTable::FindAllAtCharaId(charaId),
                               [&](const auto& line) { return Contains(types, line->VoiceType()); });
    m_notPlayCommentMstList = m_commentMstList;
}

Ptr<CharaCommentMst> MenuIdolMotionManager::Draw(bool isTouch) {
    const auto candidates = FindAll(m_notPlayCommentMstList, [=](const auto& line) {
        return isTouch || HomeVoiceTypeExt::IsNotTouch(line->VoiceType());
    });
    const Ptr<CharaCommentMst> line = ElementAtRandom(candidates);
    std::erase(m_notPlayCommentMstList, line);
    // Taking the last candidate refills the round with touch lines included. With A and B left for
    // an untouched play, drawing A leaves B, and drawing B restores the full list, so B can come
    // again at once.
    if (candidates.size() < 2) m_notPlayCommentMstList = m_commentMstList;
    return line;
}

void MenuIdolMotionManager::Play(bool instant, Action<> onEnded) {
    Play(Draw(instant), instant, std::move(onEnded));
}

void MenuIdolMotionManager::Play(const Ptr<CharaCommentMst>& mst, bool instant, Action<> onEnded) {
    Stop();
    if (!mst) return;
    const CharaCommentMst& line = *mst;
    Action<> speak;
    if (!line.VoiceName().empty()) {
        // Captures the handle and cue by value, so the motion can call it after this method has
        // returned. It stays empty for a line without a voice.
        speak = [voice = m_voiceHandol, cue = line.VoiceName()] {
            VoiceHandleExt::PlayIfNotNll(voice, cue, ThreeDBackgroundScene::BreakIdolModelLoopingMotion);
        };
    }
    ThreeDBackgroundScene::PlayIdolModelBasicMotion(line.IdolMotionType(), instant, speak,
                                                    std::move(onEnded));
}

void MenuIdolMotionManager::Stop() {
    VoiceHandleExt::StopIfNotNll(m_voiceHandol);
}

void MenuIdolMotionManager::Clear() {
    Stop();
    VoiceHandleExt::RemoveCueSheetIfNotNull(m_voiceHandol);
    ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
    ThreeDBackgroundScene::ClearIdolModelBasicMotionEvent();
}

void MenuIdolMotionManager::Timer::Restart() {
    m_time = Random::Range(m_minTime, m_maxTime);
    m_isEnded = false;
}

void MenuIdolMotionManager::Timer::Update(float deltaTime) {
    if (m_isEnded || !ThreeDBackgroundScene::IsPlayingIdleMotionOfIdolModel()) return;
    m_time = std::max(0.0f, m_time - deltaTime);
    if (m_time > 0) return;
    // Ends before running the action, because the action may call Start or Restart; in the other
    // order the new wait would be marked as ended.
    End();
    m_onExecute();
}

} // namespace kelm
