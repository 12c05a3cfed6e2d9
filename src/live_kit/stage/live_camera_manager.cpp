/*
 * Turns song, stage and motion ids into asset paths, loads those motions and puts one at a time on
 * the camera animator. OnCompleted has to run before the opening or main motion can play, since it
 * fetches both. The end of a motion only marks its callback, and OnUpdate runs the marked ones.
 * While m_isOpening holds, a request for the main motion is led to the opening instead.
 */
#include "live_kit/stage/live_camera_manager.h"

#include "core/names/animator_names.h"
#include "core/sequence.h"
#include "master/live/live_motion.h"
#include "master/live/music.h"
#include "model3d/idol/idol_model.h"

namespace kelm {
namespace {

string MotionPath(u32 motionId) {
    return CameraMotionTable::FindOrFirst(&CameraMotionMst::MotionId, motionId)->AssetPath();
}

Ptr<StageMst> FindStage(u32 stageId) {
    return StageTable::FindOrFirst(&StageMst::StageId, stageId);
}

} // namespace

KELM_COMPONENT(LiveCameraManager)

string LiveCameraManager::GetStageAnimationPath(u32 stageId) {
    return MotionPath(FindStage(stageId)->CameraMotionId());
}

string LiveCameraManager::GetMainAnimationPath(u32 musicId, u32 stageId) {
    const Ptr<MusicMst> music = MusicTable::FindOrFirst(&MusicMst::MusicId, musicId);
    const List<u32>& cameras = music->CameraMotionId();
    // A blank camera cell names no motion, which is taken like an id without a row: the first camera row.
    if (cameras.Count() == 0) return CameraMotionTable::First()->AssetPath();
    // The scale type is used as an index. With three cameras a type of 2 takes the third; with
    // two, min(2, 1) gives 1 and takes the last.
    const int size = static_cast<int>(FindStage(stageId)->StageScaleType());
    // A song with too few cameras takes its widest: another song's would end the live at the wrong time.
    return MotionPath(cameras[std::min(size, cameras.Count() - 1)]);
}

void LiveCameraManager::Init(u32 musicId, u32 stageId, const List<string>& loadList) {
    m_mainAnimationName = GetMainAnimationPath(musicId, stageId);
    // FindOrFirst covers an unknown id, but the row it finds may still have an empty path. Then
    // song 1 on stage 1 stands in.
    if (m_mainAnimationName.empty()) m_mainAnimationName = GetMainAnimationPath(1, 1);
    m_stageAnimationName = GetStageAnimationPath(stageId);
    if (m_stageAnimationName.empty()) m_stageAnimationName = GetStageAnimationPath(1);
    SetLoadList({m_mainAnimationName, m_stageAnimationName, GetAppealResultAnimationPath()});
    SetLoadList(loadList);
}

void LiveCameraManager::StartOpeningAnimation(Action<> onEnded) {
    m_isOpening = true;
    m_stageAcCallback.SetCallback(std::move(onEnded));
    PlayOpening(0);
}

// With an opening of 8 seconds, a start time of -3 goes on at second 5 of the opening, and -10
// would give -2 and is held at 0.
void LiveCameraManager::PlayMainAnimation(float startTime) {
    if (!m_isOpening)
        return Play(m_mainAc, startTime, nullptr, Weak(this, [this] { m_mainAcCallback.Called(); }));
    // Over the opening the music runs from minus its length up to 0.
    if (startTime < 0) return PlayOpening(std::max(GetOpeningAnimationLength() + startTime, 0.f));
    // Nothing goes on the rig here. The opening's callback runs in an update, and as the flag is
    // down by then, a PlayMainAnimation called from it reaches the song's motion.
    EndOpening();
}

void LiveCameraManager::PlayOpening(float startTime) {
    Play(m_stageAc, startTime, nullptr, Weak(this, &LiveCameraManager::EndOpening));
}

void LiveCameraManager::EndOpening() {
    m_isOpening = false;
    m_stageAcCallback.Called();
}

void LiveCameraManager::OnCompleted() {
    m_mainAc = GetAsset(m_mainAnimationName);
    m_stageAc = GetAsset(m_stageAnimationName);
    m_liveCameraAnimator->SetAnimation(m_stageAc);
}

void LiveCameraManager::PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId, Action<> onEnded) {
    PlayAppealAnimation(idolModel, MotionPath(motionId), std::move(onEnded));
}

void LiveCameraManager::PlayAppealAnimation(const Ref<IdolModel>& idolModel,
                                            Ptr<AnimatorController> controller, Action<> onEnded) {
    // Setting the callback also clears a pending end, so the end of the previous appeal is not
    // reported to the new one.
    m_appealAcCallback.SetCallback(std::move(onEnded));
    Play(std::move(controller), 0, idolModel, Weak(this, [this] { m_appealAcCallback.Called(); }));
}

void LiveCameraManager::Play(Ptr<AnimatorController> controller, float startTime,
                             const Ref<IdolModel>& appealIdol, Action<> onEnded) {
    // The opening and main motions pass no idol, which takes the last appeal's idol off the rig.
    m_liveCameraAnimator->SetAppealIdolModel(appealIdol);
    m_liveCameraAnimator->SetAnimation(std::move(controller));
    m_liveCameraAnimator->Play(AnimatorHash::MainState, startTime, std::move(onEnded));
}

void LiveCameraManager::ClearAnimation() {
    m_liveCameraAnimator->Stop();
    m_liveCameraAnimator->SetAnimation(nullptr);
}

void LiveCameraManager::OnCreate() {
    LoaderManager::OnCreate();
    // The callbacks start motions at the music time, so the mode must have advanced its clock by then.
    SetUpdateOrder(UpdateOrder::CAMERA);
}

void LiveCameraManager::OnUpdate() {
    // The opening is checked before the appeal. When an appeal's callback finds the opening
    // already over, the mark it sets is too late for this round, and the song starts in the next
    // update.
    m_stageAcCallback.Call();
    m_appealAcCallback.Call();
    m_mainAcCallback.Call();
    m_actionManager.Update();
}

void LiveCameraManager::OnDestroy() {
    m_actionManager.Dispose();
    // Dropping the callbacks also lets go of whatever they captured.
    for (LiveCameraCallback* callback : {&m_stageAcCallback, &m_mainAcCallback, &m_appealAcCallback})
        callback->Dispose();
    m_liveCameraAnimator = nullptr;
    m_stageAc = m_mainAc = nullptr;
    LoaderManager::OnDestroy();
}

} // namespace kelm
