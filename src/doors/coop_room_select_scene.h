#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class RoomSummaryData;

struct CoopRoomSelectSceneData {
    /// The rooms that a search found, as they came.
    PtrList<RoomSummaryData> m_roomList;
    /// Unset, leaving the page loads the lobby.
    Action<> m_onBack;
};

/// The rooms that a search found: sorted, shown in detail, and joined.
namespace CoopRoomSelectDoor {

inline SceneDoor<CoopRoomSelectSceneData> door{SceneType::CoopRoomSelectScene};

/// Over the scenes that are there; `onCompleted` runs once the list is in. Offline, a search that found
/// nothing is answered with made-up rooms: up to fourteen.
void LoadAdditive(CoopRoomSelectSceneData data, Action<> onCompleted = {});
/// The same over the search, which `setShown` hides once the list is in; back shows it again, unloads the
/// list and then runs the record's `m_onBack`.
void LoadAdditive(Action<bool> setShown, CoopRoomSelectSceneData data);
inline ScreenCall<void()> resetSortData{"CoopRoomSelectDoor::ResetSortData"};
/// Back to the order of a first visit: by difficulty, ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace CoopRoomSelectDoor
} // namespace kelm
