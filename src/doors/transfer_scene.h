#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct TransferSceneData {
    /// Unset, back leads to the idol hub.
    Action<> m_onBack;
};

/// Where the player picks cards to transfer away for coins.
namespace TransferDoor {

inline SceneDoor<TransferSceneData> door{SceneType::TransferScene};

inline void Load(TransferSceneData data = {}) {
    door.Load(std::move(data));
}
inline void LoadAdditive(TransferSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// Back to the newest first, ascending: for the return to the title.
void ResetSortData();

} // namespace TransferDoor
} // namespace kelm
