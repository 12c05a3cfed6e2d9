#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/live_setup_scene.h"
#include "doors/scene_door.h"

namespace kelm {

class ItemData;

struct ItemSelectSceneData {
    PtrList<ItemData> selected;
    Action<> onBack = [] { LiveSetupDoor::door.LoadByType(); };
    Action<PtrList<ItemData>> onDecide;
};

/// Chooses up to five items to take into a live.
namespace ItemSelectDoor {

inline SceneDoor<ItemSelectSceneData> door{SceneType::ItemSelectScene};

/// Opens over the caller, whom `setActive` hides meanwhile. Going back does not call `onDecide`.
void LoadAdditive(List<Ptr<ItemData>> selected, Action<bool> setActive, Action<List<Ptr<ItemData>>> onDecide);
/// Over the scenes that are there, with the ways out that `data` holds; `onCompleted` once it is in.
inline void LoadAdditive(ItemSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
} // namespace ItemSelectDoor

} // namespace kelm
