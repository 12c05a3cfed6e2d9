#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class BattleRoomData;
class BattleUserData;

/// What the battle room opens with.
struct BattleRoomSceneData {
    /// Null when the room was loaded by its type alone: it then makes one up that nobody else can join.
    Ptr<BattleRoomData> m_roomData{};
    /// The opponent already in the room; null while the seat is empty.
    Ptr<BattleUserData> m_battleUserData{};
    bool m_isRankMatch = false;
    /// Unset, leaving the room loads the lobby.
    Action<> m_onBack{};
};

/// The waiting room of a battle between two producers: each edits the deck, says that it is ready, and the
/// server starts the live.
namespace BattleRoomDoor {

inline SceneDoor<BattleRoomSceneData> door{SceneType::BattleRoomScene};

/// Over `caller`, which is hidden while the room is open. Leaving runs `onBack`, unloads the room and shows
/// the caller again.
inline void LoadAdditive(const Ref<SceneNode>& caller, Ptr<BattleRoomData> room, Ptr<BattleUserData> opponent,
                         bool isRankMatch, Action<> onBack) {
    door.OpenOver(caller, {std::move(room), std::move(opponent), isRankMatch,
                           door.BackThenWayBack(caller, std::move(onBack))});
}

} // namespace BattleRoomDoor
} // namespace kelm
