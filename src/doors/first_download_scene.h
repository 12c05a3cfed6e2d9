#pragma once

#include "content/downloads/download_processes.h"
#include "doors/scene_door.h"

namespace kelm::title {

struct FirstDownloadSceneData {
    ProcessList processes;
    /// The scene does not leave by itself: this moves on. After a failure it is never called.
    Action<> onCompleted;
};

/// Runs the processes one after another under a progress bar, while the player browses the idols.
inline SceneDoor<FirstDownloadSceneData> firstDownloadDoor{SceneType::FirstDownloadScene};
inline void LoadFirstDownloadScene(FirstDownloadSceneData data) {
    firstDownloadDoor.Load(std::move(data));
}

} // namespace kelm::title
