#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct EndingSceneData {
    /// Runs when the ending is over or quit, with the screen dark. It should call `UnloadScene`.
    Action<> m_onBack;
};

/// The ending: a live that fades into the credit roll, on top of the scene that opens it. Started without
/// data, it leads to the produce scene.
namespace EndingDoor {

/// The data stay until the scene is destroyed, or until the return to the title.
inline SceneDoor<EndingSceneData> door{SceneType::EndingScene};

/// Over the scenes that are there; `onCompleted` runs once it is in, and the scene goes on by itself.
inline void LoadAdditive(EndingSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// Set by the scene while it fades out and lets go of its stage.
inline bool isDuringCleanup = false;

/// Also unloads the stage.
inline void UnloadScene() {
    SceneTypeExt::Unload(SceneType::LiveThreeDScene);
    SceneTypeExt::Unload(SceneType::EndingScene);
}

/// The ending is fading out and letting go of its stage.
inline bool IsDuringCleanup() {
    return isDuringCleanup;
}
/// For the return to the title.
inline void Clear() {
    door.Clear();
    isDuringCleanup = false;
}

} // namespace EndingDoor
} // namespace kelm
