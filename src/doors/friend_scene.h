#pragma once

#include "base/list.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class FriendData;

struct FriendSceneData {
    /// Friends and requests both ways; missing when the scene was loaded by its type alone.
    optional<PtrList<FriendData>> m_list;
};

/// The player's friends, the requests sent and received, and the search for new ones. Leaving it goes home.
namespace FriendDoor {

inline SceneDoor<FriendSceneData> door{SceneType::FriendScene};

/// Asks for the relations.
void Fetch(Action<const FriendSceneData&> onFetched);
/// Asks for the relations, then loads the scene in place of every scene.
void SendAndLoad();
inline const DefaultWayIn wayIn{door, [](const ByType&) { SendAndLoad(); }};
/// In place of every scene, with the relations at hand.
inline void Load(FriendSceneData data) {
    door.Load(std::move(data));
}
inline ScreenCall<void()> resetSortData{"FriendDoor::ResetSortData"};
/// Back to the oldest first, which the lists otherwise keep for the whole run.
inline void ResetSortData() {
    resetSortData();
}

} // namespace FriendDoor
} // namespace kelm
