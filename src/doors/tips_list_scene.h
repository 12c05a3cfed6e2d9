#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct TipsListSceneData {
    Action<> m_onBack;
};

/// Every tip, those above the player's level locked, with a detail that pages through the open ones.
namespace TipsListDoor {

inline SceneDoor<TipsListSceneData> door{SceneType::TipsListScene};

/// Opens over `caller`, which is inactive meanwhile. The way back unloads the list, shows the caller again
/// and then runs `onBack`, if set.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.OpenOver(caller, TipsListSceneData{door.WayBack(caller, std::move(onBack))});
}

} // namespace TipsListDoor
} // namespace kelm
