#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct CreditSceneData {
    /// Unset, the back button leads to the sub menu.
    Action<> m_onBack;
};

/// The game's credits: a page of the web site in a web view.
namespace CreditDoor {

inline SceneDoor<CreditSceneData> door{SceneType::CreditScene};

/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {}) {
    door.OpenOver(caller, {std::move(onBack)}, &CreditSceneData::m_onBack);
}

} // namespace CreditDoor
} // namespace kelm
