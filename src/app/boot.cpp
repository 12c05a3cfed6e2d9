#include "app/boot.h"

#include "app/scene_loader.h"
#include "base/event.h"
#include "content/bundles/loading_manager.h"
#include "core/task.h"
#include "platform/scene/scenes.h"

#include <algorithm>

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

/// The developers' entry screen clears the persistent scenes as the return to the title does, and a run
/// started directly goes on from there without the title, which would load them again: a boot that only
/// answered "done" would leave the next screen without its error dialogs, and a failed request with no way
/// to report itself. A root that a screen has switched off (the 3D background, behind a live) still stands.
bool AreScenesLoaded() {
    const List<Ref<SceneObject>> roots = Scenes::Roots();
    const auto isLoaded = [&roots](SceneType scene) {
        return std::ranges::any_of(roots, [name = EnumName(scene)](const Ref<SceneObject>& root) {
            return root && root->Name() == name;
        });
    };
    return std::ranges::all_of(LOCAL_SCENES, isLoaded) && std::ranges::all_of(COMMON_SCENES, isLoaded);
}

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
    if (isCompleted && AreScenesLoaded()) return onCompleted();
    waiting += onCompleted;
    if (std::exchange(isStarted, true)) return;

    SingleTask task;
    task.Add("local scenes", [](Action<> next) { loadLocalCommonSceneTask.Play(next); });
    task.Add("bundle list", [](Action<> next) { LoadingManager::CallOrAdd(next); });
    task.Add("common scenes", [](Action<> next) { loadCommonSceneTask.Play(next); });
    isBooting = true;
    task.Play("BootTask", [] {
        isCompleted = true;
        isStarted = false;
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

} // namespace kelm
