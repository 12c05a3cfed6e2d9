#pragma once

#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

class MissionData;

struct MissionSceneData {
    /// Every mission of the player, in the server's order.
    PtrList<MissionData> m_list;
};

} // namespace kelm

/// The player's missions by kind, and the receipt of their rewards.
namespace kelm::MissionDoor {

/// Unset when the scene was loaded by its type alone, which then fetches for itself.
inline SceneDoor<MissionSceneData> door{SceneType::MissionScene};

/// In place of every scene.
inline void Load(MissionSceneData data) {
    door.Load(std::move(data));
}

/// Fetches the missions.
void Fetch(Action<const MissionSceneData&> onFetched);
/// Fetches the missions and loads the scene. `onPreLoad` runs just before the switch.
void SendAndLoad(Step onPreLoad = {});
inline const DefaultWayIn wayIn{door, [](const ByType&) { SendAndLoad(); }};

} // namespace kelm::MissionDoor
