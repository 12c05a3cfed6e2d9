#pragma once

#include "doors/coop_room_create_scene.h"

namespace kelm {

using CoopRoomSearchSceneData = CoopRoomLiveSceneData;

/// Where a player looks for open co-op rooms by live, guidance and owner.
namespace CoopRoomSearchDoor {

inline SceneDoor<CoopRoomSearchSceneData> door{SceneType::CoopRoomSearchScene};

/// Fetches the lives on offer, then opens the page over `caller`, which is hidden meanwhile.
void LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                  Action<> onCompleted = {});

} // namespace CoopRoomSearchDoor
} // namespace kelm
