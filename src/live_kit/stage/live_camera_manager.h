#pragma once

#include "content/bundles/loader_manager.h"
#include "live_kit/stage/camera_animator.h"

namespace kelm {

/// Loads the camera motions of a live and switches between them. The end of a motion is reported in the next
/// update, never from inside the animator; a motion that is replaced before its end reports nothing.
class LiveCameraManager
    : public LoaderManager<LiveCameraManager, AnimatorController, Ptr<AnimatorController>> {
public:
    static constexpr string_view APPEAL_RESULT_PATH = "Live/Camera/appeal_result.controller";

    /// Unknown ids fall back on the first rows of their tables.
    static string GetStageAnimationPath(u32 stageId);
    static string GetMainAnimationPath(u32 musicId, u32 stageId);

    /// Before `Load`. `loadList` holds the appeals' motions.
    void Init(u32 musicId, u32 stageId, const List<string>& loadList);
    void SetIdolModels(List<Ref<IdolModel>> models) {
        m_liveCameraAnimator->SetIdolModels(std::move(models));
    }

    void StartOpeningAnimation(Action<> onEnded);
    float GetOpeningAnimationLength() const {
        return AnimatorPlayer::LengthOf(GetAsset(m_stageAnimationName));
    }

    void PlayMainAnimation(float startTime) { Play(m_mainAnimationName, startTime, nullptr, m_mainEnd); }
    /// Holds across appeals.
    void SetMainAnimationCallback(Action<> onEnded) { m_mainEnd = {std::move(onEnded)}; }

    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, string_view path, Action<> onEnded);
    void PlayAppealResultAnimation(const Ref<IdolModel>& idolModel, Action<> onEnded) {
        PlayAppealAnimation(idolModel, APPEAL_RESULT_PATH, std::move(onEnded));
    }

private:
    struct LiveCameraCallback {
        Action<> callback;
        bool isDue = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Ptr<AnimatorController> OnLoadedAsset(const Ptr<AnimatorController>& asset) override { return asset; }
    void Play(string_view path, float startTime, const Ref<IdolModel>& appealIdol, LiveCameraCallback& end);

    Ref<LiveCameraAnimator> m_liveCameraAnimator;
    string m_stageAnimationName;
    string m_mainAnimationName;
    LiveCameraCallback m_openingEnd;
    LiveCameraCallback m_appealEnd;
    LiveCameraCallback m_mainEnd;

    KELM_FIELDS(m_liveCameraAnimator)
};

} // namespace kelm
