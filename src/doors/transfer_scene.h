#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

struct TransferSceneData {
    /// Unset, back leads to the idol hub.
    Action<> m_onBack;
};

/// Where the player picks cards to transfer away for coins.
namespace TransferDoor {

inline SceneDoor<TransferSceneData> door{SceneType::TransferScene};

/// Over the scenes that are there; `onCompleted` once it is in.
inline void LoadAdditive(TransferSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

inline ScreenCall<void()> resetSortData{"TransferDoor::ResetSortData"};
/// Back to the newest first, ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace TransferDoor
} // namespace kelm
