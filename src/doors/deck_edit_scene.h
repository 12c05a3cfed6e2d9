#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/three_d_background_type.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct DeckEditSceneData {
    DeckEditSceneData() = default;
    DeckEditSceneData(ThreeDBackgroundType type, Action<> onBack)
        : m_type(type), m_onBack(std::move(onBack)) {}

    /// The background of the screen that opened it; the deck edit runs without one.
    ThreeDBackgroundType m_type = ThreeDBackgroundType::IDOL;
    /// Unset, leaving opens the idol hub.
    Action<> m_onBack;
};

/// Where the player arranges the main deck: five main cards, an under card behind each, and what they wear.
namespace DeckEditDoor {

inline SceneDoor<DeckEditSceneData> door{SceneType::DeckEditScene};

/// Opens it over `caller`, which is inactive until the player leaves: the deck edit unloads, the caller comes
/// back and `onBack` runs.
inline void LoadAdditive(const Ref<SceneNode>& caller, ThreeDBackgroundType type, Action<> onBack) {
    door.OpenOver(caller, {type, door.WayBack(caller, std::move(onBack))});
}

} // namespace DeckEditDoor
} // namespace kelm
