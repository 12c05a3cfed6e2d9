#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct CampusMapSceneData {
    /// Unset, the back button leads home.
    Action<> m_onBack;
};

/// The map of the campus: a button for each area, with the idols who wait there.
namespace CampusMapDoor {

inline SceneDoor<CampusMapSceneData> door{SceneType::CampusMapScene};

/// Asks the server which areas are open and what runs there; the record has no way back.
void Fetch(Action<const CampusMapSceneData&> onFetched);
/// Asks the server which areas are open and what runs there, then loads the map.
void SendAndLoad();
inline const DefaultWayIn wayIn{door, [](const ByType&) { SendAndLoad(); }};

/// Loads the map with no record waiting: the map then asks the server itself.
inline void LoadAndFetch() {
    door.Clear();
    SceneDoors::LoadInForm(door.Scene(), {});
}

/// The footer's button.
inline void LoadFromFooter() {
    SendAndLoad();
}
} // namespace CampusMapDoor
} // namespace kelm
