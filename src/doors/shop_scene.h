#pragma once

#include "doors/scene_door.h"

namespace kelm {

struct ShopSceneData {
    /// True when the scene was loaded by its type alone, and fetches the home data itself.
    bool m_isDirect = true;
};

} // namespace kelm

/// The shop: gems spent on stamina, battle points and card box room, and the ways to the line-ups.
namespace kelm::ShopDoor {

inline SceneDoor<ShopSceneData> door{SceneType::ShopScene};

inline void Load() {
    door.Load({false});
}

/// The footer's button.
inline void LoadFromFooter() {
    Load();
}

} // namespace kelm::ShopDoor
