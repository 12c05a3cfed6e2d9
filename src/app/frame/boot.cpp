/*
 * Brings up the scenes and the bundle list that the game stands on, once per process. Callers
 * queue in `waiting`; the first one starts a chain of local scenes, bundle list and common scenes,
 * and the end of the chain releases the whole queue. Calls after that complete at once.
 */
#include "app/frame/boot.h"

#include "app/frame/busy_flag.h"
#include "app/frame/scene_loader.h"
#include "base/event.h"
#include "content/bundles/loading_manager.h"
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
BusyFlag booting;

} // namespace

void LoadLocalCommonSceneTask::Play(Action<> onCompleted) {
    MultiTask::Play(LOCAL_SCENES, &SceneTypeExt::LoadAdditiveIfNotExist, std::move(onCompleted));
}

void LoadCommonSceneTask::Play(Action<> onCompleted) {
    MultiTask::Play(COMMON_SCENES, &SceneTypeExt::LoadAdditiveIfNotExist, std::move(onCompleted));
}

void BootTask::Play(Action<> onCompleted) {
    if (isCompleted) return onCompleted();
    waiting += onCompleted;
    // The caller is queued before this test, so one that comes during the boot starts nothing but
    // is still called back.
    if (std::exchange(isStarted, true)) return;

    SingleTask task;
    task.Add("local scenes", LoadLocalCommonSceneTask::Play);
    task.Add("bundle list", [](Action<> next) { LoadingManager::CallOrAdd(next); });
    task.Add("common scenes", LoadCommonSceneTask::Play);
    task.Play("BootTask", booting.Until([] {
        // Set before the queue is released, so that a callback which calls `Play` again completes
        // at once instead of joining a queue that nobody empties any more.
        isCompleted = true;
        waiting.Take()();
    }));
}

bool BootTask::IsPlaying() {
    return booting.IsSet();
}

void BootTask::Clear() {
    booting.Clear();
}

} // namespace kelm
