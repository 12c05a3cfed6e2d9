#pragma once

#include "content/downloads/download_processes.h"
#include "doors/scene_door.h"

namespace kelm {

struct FirstDownloadSceneData {
    ProcessList processes;
    /// The scene does not leave by itself: this moves on. After a failure it is never called.
    Action<> onCompleted;
};

} // namespace kelm

/// Runs the processes one after another under a progress bar, while the player browses the idols.
namespace kelm::FirstDownloadDoor {

inline SceneDoor<FirstDownloadSceneData> door{SceneType::FirstDownloadScene};

/// In place of every scene.
inline void Load(FirstDownloadSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

} // namespace kelm::FirstDownloadDoor
