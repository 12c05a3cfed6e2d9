#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct FreeLiveSetupSceneData {
    /// Unset, the back button leads to the produce top.
    Action<> m_onBack;
};

/// Where the song, the stage and the display of a free live are chosen.
namespace FreeLiveSetupDoor {

inline SceneDoor<FreeLiveSetupSceneData> door{SceneType::FreeLiveSetupScene};

/// Its back button then leads to the produce top.
inline void Load() {
    door.Load({});
}
/// Opens it over `caller`, which is inactive until the way back: that shows the caller again, unloads the
/// set-up and then runs `onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    Action<> wayBack = [caller, onBack = std::move(onBack)] {
        if (caller) caller->SetActive(true);
        SceneTypeExt::Unload(SceneType::FreeLiveSetupScene);
        if (onBack) onBack();
    };
    door.OpenOver(caller, {std::move(wayBack)});
}

} // namespace FreeLiveSetupDoor
} // namespace kelm
