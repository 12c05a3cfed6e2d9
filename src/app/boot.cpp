#include "app/boot.h"

#include "app/scene_loader.h"
#include "base/event.h"
#include "content/bundles/loading_manager.h"
#include "content/content_events.h"
#include "core/task.h"

namespace kelm {

namespace {

constexpr SceneType LOCAL_SCENES[] = {SceneType::LoaderScene, SceneType::LocalSystemScene,
                                      SceneType::LocalDialogScene, SceneType::LocalErrorDialogScene,
                                      SceneType::SoundSystemScene};
constexpr SceneType COMMON_SCENES[] = {SceneType::SystemScene, SceneType::ThreeDBackgroundScene};

bool isLoadingLocalScenes = false;
bool isLoadingCommonScenes = false;

/// Loads every scene of the list that is not there yet, side by side. The flag is one for overlapping calls:
/// the first to complete clears it.
void LoadAll(std::span<const SceneType> scenes, bool& isPlaying, Action<> onCompleted) {
    isPlaying = true;
    MultiTask::Play(scenes, &SceneTypeExt::LoadAdditiveIfNotExist, [&isPlaying, onCompleted] {
        if (onCompleted) onCompleted();
        isPlaying = false;
    });
}

} // namespace

void LoadLocalCommonSceneTask::Play(Action<> onCompleted) const {
    LoadAll(LOCAL_SCENES, isLoadingLocalScenes, std::move(onCompleted));
}

bool LoadLocalCommonSceneTask::IsPlaying() {
    return isLoadingLocalScenes;
}

void LoadLocalCommonSceneTask::Clear() {
    isLoadingLocalScenes = false;
}

void LoadCommonSceneTask::Play(Action<> onCompleted) const {
    LoadAll(COMMON_SCENES, isLoadingCommonScenes, std::move(onCompleted));
}

bool LoadCommonSceneTask::IsPlaying() {
    return isLoadingCommonScenes;
}

void LoadCommonSceneTask::Clear() {
    isLoadingCommonScenes = false;
}

void BootTask::Play(Action<> onCompleted) {
    if (m_isCompletedLoad) {
        if (onCompleted) onCompleted();
        return;
    }
    m_onCompleted += onCompleted;
    if (std::exchange(m_isStartedLoad, true)) return;

    // The instance lives for the process, so its steps may hold it.
    SingleTask task;
    task.Add("local scenes", [this](Action<> next) { m_loadLocalCommonSceneTask.Play(next); });
    // A list that cannot be read says so; closing the dialog leads to the title, and the boot stays
    // unfinished.
    task.Add("bundle list",
             [](Action<> next) { LoadingManager::CallOrAdd(next, ContentEvents::OpenDownloadError); });
    task.Add("common scenes", [this](Action<> next) { m_loadCommonSceneTask.Play(next); });
    m_isPlaying = true;
    task.Play("BootTask", [this] {
        m_isCompletedLoad = true;
        m_onCompleted.Take()();
        m_isPlaying = false;
    });
}

void BootTask::Forget() {
    m_isStartedLoad = m_isCompletedLoad = m_isPlaying = false;
    m_onCompleted.Take();
}

} // namespace kelm
