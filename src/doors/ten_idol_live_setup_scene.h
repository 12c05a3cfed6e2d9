#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct TenIdolLiveSetupSceneData {
    /// Unset, the back button leads to the produce top's free lives.
    Action<> m_onBack;
};

/// Where the ten cards and the song of a ten-idol live are chosen. The choices last for the run.
namespace TenIdolLiveSetupDoor {

inline SceneDoor<TenIdolLiveSetupSceneData> door{SceneType::TenIdolLiveSetupScene};

inline void Load() {
    door.Load({});
}

} // namespace TenIdolLiveSetupDoor
} // namespace kelm
