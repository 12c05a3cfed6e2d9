#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "core/enums/position_type.h"
#include "doors/scene_door.h"

namespace kelm {

class CoopRoomData;

/// What the room scenes open with. One record serves the host, who created the room, and the guest, who
/// joins it on loading.
struct CoopRoomSceneData {
    CoopRoomSceneData() = default;
    CoopRoomSceneData(bool isHost, u32 roomId, string password, Ptr<CoopRoomData> roomData, Action<> onBack);
    /// A made-up room, for a room scene loaded by its type alone: room 1 with `dummyUserCount` members
    /// besides the player, who sits on `myPosition`.
    CoopRoomSceneData(bool isHost, int dummyUserCount, POSITION_TYPE myPosition = POSITION_TYPE::CENTER);

    bool m_isHost = true;
    /// The room to join; 0 for the host.
    u32 m_roomId = 0;
    string m_password{};
    /// The room as created; null for a guest, who takes it from the join reply.
    Ptr<CoopRoomData> m_roomData{};
    /// Unset, leaving the room loads the room creation page.
    Action<> m_onBack{};
};

/// The co-op room as its creator sees it: gathers up to five producers and starts the live.
namespace CoopRoomHostDoor {
inline SceneDoor<CoopRoomSceneData> door{SceneType::CoopRoomHostScene};
/// Over the scenes that are there; `onCompleted` runs once the room is in. A page that the room covers
/// opens it with `door.OpenOver`, and its `m_onBack` shows the page again and unloads the room.
inline void LoadAdditive(CoopRoomSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
} // namespace CoopRoomHostDoor

/// The co-op room as a member who joined sees it.
namespace CoopRoomGuestDoor {
inline SceneDoor<CoopRoomSceneData> door{SceneType::CoopRoomGuestScene};
/// As `CoopRoomHostDoor::LoadAdditive`.
inline void LoadAdditive(CoopRoomSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
} // namespace CoopRoomGuestDoor

} // namespace kelm
