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

/// Over `caller`, which is hidden meanwhile, and then `onCompleted`; leaving shows it again and then runs
/// `onBack`, as every screen opened over another does.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted = {}) {
    door.OpenOver(caller, {std::move(onBack)}, &GameIDSearchSceneData::m_onBack, false,
                  std::move(onCompleted));
}

} // namespace GameIDSearchDoor
} // namespace kelm
