#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct FreeLiveBattleSetupSceneData {
    /// Unset, the back button leads to the produce top.
    Action<> m_onBack;
};

/// Where the song, the stage and the opponent of a free battle are chosen, and the battle is started.
namespace FreeLiveBattleSetupDoor {

inline SceneDoor<FreeLiveBattleSetupSceneData> door{SceneType::FreeLiveBattleSetupScene};

/// Asks for the rewarded battles left first, then opens it over `caller`, which is inactive until `onBack`.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack);
/// Asks for the rewarded battles left; the record has no way back.
void Fetch(Action<const FreeLiveBattleSetupSceneData&> onFetched);

} // namespace FreeLiveBattleSetupDoor
} // namespace kelm
