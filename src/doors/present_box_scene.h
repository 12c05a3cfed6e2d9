#pragma once

#include "core/task.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class PresentData;

struct PresentBoxSceneData {
    /// The box as the server last gave it.
    PtrList<PresentData> m_list;
    /// Unloads the scene. Unset, the back button leads home.
    Action<> m_onBack;
};

} // namespace kelm

/// The presents that wait for the player, and those received.
namespace kelm::PresentBoxDoor {

inline SceneDoor<PresentBoxSceneData> door{SceneType::PresentBoxScene};

/// Fetches the box; the record has no way back.
void Fetch(Action<const PresentBoxSceneData&> onFetched);
/// Fetches the box and loads it as the only screen.
void SendAndLoad(Action<> onCompleted = {});
inline const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndLoad(by.onCompleted); }};
/// Fetches the box and opens it over `caller`, which is hidden meanwhile; the way back unloads the box, shows
/// `caller` again and then runs `onBack` when it is set.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {});
inline ScreenCall<void()> resetSortData{"PresentBoxDoor::ResetSortData"};
/// The next visit sorts by the newest again, ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace kelm::PresentBoxDoor
