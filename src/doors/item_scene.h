#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class SceneNode;

struct ItemSceneData {
    /// Unset, the back button leads to the sub menu.
    Action<> m_onBack;
};

/// The player's items, sorted and filtered, each to look at and, where it can be, to use.
namespace ItemDoor {

inline SceneDoor<ItemSceneData> door{SceneType::ItemScene};

/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {}) {
    door.OpenOver(caller, {std::move(onBack)}, &ItemSceneData::m_onBack);
}
inline ScreenCall<void()> resetSortData{"ItemDoor::ResetSortData"};
/// Puts the order, which outlasts a visit, back to the first.
inline void ResetSortData() {
    resetSortData();
}

} // namespace ItemDoor
} // namespace kelm
