#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct GameIDSearchSceneData {
    /// Unset, leaving loads the lobby.
    Action<> m_onBack;
};

/// Joins another producer's battle room by her game id.
namespace GameIDSearchDoor {

inline SceneDoor<GameIDSearchSceneData> door{SceneType::GameIDSearchScene};

/// Over `caller`, which is hidden once the scene is in, and then `onCompleted`. Leaving runs `onBack` first,
/// while the caller is still hidden, then shows the caller again and unloads the scene.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted = {}) {
    const Action<> wayBack = [caller, onBack] {
        if (onBack) onBack();
        if (caller) caller->SetActive(true);
        SceneTypeExt::Unload(SceneType::GameIDSearchScene);
    };
    door.OpenOver(caller, {wayBack}, false, std::move(onCompleted));
}

} // namespace GameIDSearchDoor
} // namespace kelm
