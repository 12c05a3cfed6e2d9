#pragma once

#include "content/downloads/download_processes.h"
#include "doors/scene_door.h"

namespace kelm {

struct FirstDownloadSceneData {
    /// An empty list, and nothing to move on.
    FirstDownloadSceneData() = default;
    FirstDownloadSceneData(ProcessList list, Action<> onCompleted)
        : m_list(std::move(list)), m_onCompleted(std::move(onCompleted)) {}

    ProcessList m_list;
    /// The scene does not leave by itself: this moves on. After a failure it is never called.
    Action<> m_onCompleted;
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
