#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct MainStorySceneData {
    Action<> m_onBack;
};

/// The main story to read again, chapter by chapter, and the ending once it has been reached.
namespace MainStoryDoor {

inline SceneDoor<MainStorySceneData> door{SceneType::MainStoryScene};

/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {}) {
    door.OpenOver(caller, {std::move(onBack)}, &MainStorySceneData::m_onBack);
}

} // namespace MainStoryDoor
} // namespace kelm
