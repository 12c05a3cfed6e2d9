#pragma once

#include "content/bundles/loader_manager.h"
#include "live_kit/stage/camera_animator.h"
#include "live_rules/live_clock.h"

namespace kelm {

/// Holds the end of a motion until the camera manager's next update, so that a caller never runs inside the
/// animator. The callback stays until it is replaced or dropped.
class LiveCameraCallback {
public:
    virtual ~LiveCameraCallback() = default;
    void SetCallback(Action<> callback) {
        m_callback = std::move(callback);
        m_called = false;
    }
    void Called() { m_called = true; }
    /// Runs the callback if the motion has ended since the last call.
    void Call() {
        if (!std::exchange(m_called, false)) return;
        const Action<> callback = m_callback; // it may replace itself
        if (callback) callback();
    }
    virtual void Dispose() { m_callback = {}; }

private:
    bool m_called = false;
    Action<> m_callback;
};

/// Loads the camera motions of a live and switches between them. The end of a motion is reported in the next
/// update, never from inside the animator; a motion that is replaced before its end reports nothing.
class LiveCameraManager
    : public LoaderManager<LiveCameraManager, AnimatorController, Ptr<AnimatorController>> {
public:
    static constexpr string_view APPEAL_RESULT_PATH = "camera/motions/appealresult/result";

    /// Unknown ids fall back on the first rows of their tables.
    static string GetStageAnimationPath(u32 stageId);
    static string GetMainAnimationPath(u32 musicId, u32 stageId);
    /// Shared by every special appeal's result.
    static string GetAppealResultAnimationPath() { return string(APPEAL_RESULT_PATH); }

    /// Before `Load`. `loadList` holds the appeals' motions.
    void Init(u32 musicId, u32 stageId, const List<string>& loadList);
    void SetIdolModels(List<Ref<IdolModel>> models) {
        m_liveCameraAnimator->SetIdolModels(std::move(models));
    }
    void SetLiveCameraAnimator(const Ref<LiveCameraAnimator>& animator) { m_liveCameraAnimator = animator; }
    const Ref<LiveCameraAnimator>& GetCameraAnimator() const { return m_liveCameraAnimator; }

    void StartOpeningAnimation(Action<> onEnded);
    /// Seconds; 0 without a motion.
    float GetOpeningAnimationLength() const { return AnimatorPlayer::ClipLengthOf(m_stageAc); }

    /// From `startTime` seconds of music. Until the opening has reached its end, the opening stands in for
    /// the song's motion: an appeal that took the camera during the opening hands it back there at the
    /// music's time, and the opening's end, which starts the song, is still told (at once when the music has
    /// passed it).
    void PlayMainAnimation(float startTime);
    /// Holds across appeals.
    void SetMainAnimationCallback(Action<> onEnded) { m_mainAcCallback.SetCallback(std::move(onEnded)); }
    float GetMainMotionLength() const { return AnimatorPlayer::ClipLengthOf(m_mainAc); }

    /// The motion of that row of the camera motion table, which must have been loaded.
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId, Action<> onEnded);
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, string_view path, Action<> onEnded) {
        PlayAppealAnimation(idolModel, GetAsset(path), std::move(onEnded));
    }
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, Ptr<AnimatorController> controller,
                             Action<> onEnded);
    void PlayAppealResultAnimation(const Ref<IdolModel>& idolModel, Action<> onEnded) {
        PlayAppealAnimation(idolModel, APPEAL_RESULT_PATH, std::move(onEnded));
    }

    /// Stops the rig and takes its motion away.
    void ClearAnimation();
    /// The rig's updates.
    void EnableAnimation() { m_liveCameraAnimator->SetEnabled(true); }
    void DisableAnimation() { m_liveCameraAnimator->SetEnabled(false); }
    /// Of the motion now on the rig, in seconds.
    float GetLength() const { return m_liveCameraAnimator->GetLength(); }
    float GetTime() const { return m_liveCameraAnimator->GetTime(); }

    /// Runs in the manager's update once the music has reached its time.
    void AddTimedAction(LiveTimedAction action) { m_actionManager.Add(std::move(action)); }
    void ClearTimedAction() { m_actionManager.RemoveAll(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Ptr<AnimatorController> OnLoadedAsset(const Ptr<AnimatorController>& asset) override { return asset; }
    /// Keeps the main and opening motions, and puts the opening on the rig.
    void OnCompleted() override;
    /// `onEnded` is bound to the manager.
    void Play(Ptr<AnimatorController> controller, float startTime, const Ref<IdolModel>& appealIdol,
              Action<> onEnded);
    void PlayOpening(float startTime);
    void EndOpening();

    Ref<LiveCameraAnimator> m_liveCameraAnimator;
    string m_stageAnimationName;
    Ptr<AnimatorController> m_stageAc;
    string m_mainAnimationName;
    Ptr<AnimatorController> m_mainAc;
    LiveCameraCallback m_stageAcCallback;
    LiveCameraCallback m_mainAcCallback;
    LiveCameraCallback m_appealAcCallback;
    LiveTimedActionManager m_actionManager;
    bool m_isOpening = false; ///< The opening has started and not reached its end.

    KELM_FIELDS(m_liveCameraAnimator)
};

} // namespace kelm
