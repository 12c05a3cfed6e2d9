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

bool isStarted = false;
bool isCompleted = false;
Event<> waiting;
bool isBooting = false;
bool isLoadingLocalScenes = false;
bool isLoadingCommonScenes = false;
// The boot's own tasks.
const LoadLocalCommonSceneTask loadLocalCommonSceneTask;
const LoadCommonSceneTask loadCommonSceneTask;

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
    if (isCompleted) {
        if (onCompleted) onCompleted();
        return;
    }
    waiting += onCompleted;
    if (std::exchange(isStarted, true)) return;

    SingleTask task;
    task.Add("local scenes", [](Action<> next) { loadLocalCommonSceneTask.Play(next); });
    // A list that cannot be read says so; closing the dialog leads to the title, and the boot stays
    // unfinished.
    task.Add("bundle list",
             [](Action<> next) { LoadingManager::CallOrAdd(next, ContentEvents::OpenDownloadError); });
    task.Add("common scenes", [](Action<> next) { loadCommonSceneTask.Play(next); });
    isBooting = true;
    task.Play("BootTask", [] {
        isCompleted = true;
        waiting.Take()();
        isBooting = false;
    });
}

bool BootTask::IsCompletedLoad() {
    return isCompleted;
}

bool BootTask::IsPlaying() {
    return isBooting;
}

void BootTask::Clear() {
    isBooting = false;
}

void BootTask::Forget() {
    isStarted = isCompleted = isBooting = false;
    waiting.Take();
}

} // namespace kelm
