#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/live_setup_scene.h"
#include "doors/scene_door.h"

namespace kelm {

class ItemData;

struct ItemSelectSceneData {
    ItemSelectSceneData() = default;
    ItemSelectSceneData(PtrList<ItemData> selectedItemList, Action<> onBack,
                        Action<const PtrList<ItemData>&> onDecide)
        : m_selectedItemList(std::move(selectedItemList)), m_onBack(std::move(onBack)),
          m_onDecide(std::move(onDecide)) {}

    /// The choice to start from.
    PtrList<ItemData> m_selectedItemList;
    /// Leaves the scene; without one, the live setup is loaded alone.
    Action<> m_onBack;
    /// Receives the choice; without one, the live setup is loaded alone.
    Action<const PtrList<ItemData>&> m_onDecide;
};

/// Chooses up to five items to take into a live.
namespace ItemSelectDoor {

inline SceneDoor<ItemSelectSceneData> door{SceneType::ItemSelectScene};

/// Opens over the caller, whom `setActive` hides meanwhile. Deciding hands the choice to `onDecide`, then
/// goes back; going back alone does not call it.
void LoadAdditive(PtrList<ItemData> selectedItemList, Action<bool> setActive,
                  Action<const PtrList<ItemData>&> onDecide);
/// Over the scenes that are there, with the ways out that `data` holds; `onCompleted` once it is in.
inline void LoadAdditive(ItemSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
} // namespace ItemSelectDoor

} // namespace kelm
