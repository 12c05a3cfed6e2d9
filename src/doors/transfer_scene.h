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

/// Back to the newest first, ascending: for the return to the title.
void ResetSortData();

} // namespace TransferDoor
} // namespace kelm
