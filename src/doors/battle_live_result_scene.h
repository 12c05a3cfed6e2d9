#pragma once

#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"

namespace kelm {

/// The end of a battle through a room: what the live showed, to be put beside what the server decided.
struct BattleLiveResultSceneData {
    LiveResultData m_result;
    /// The live's verdict: the side that won two of the three voltages, the room's host on a tie. Both
    /// producers' games reach the same one.
    bool m_isWin = false;
    string m_myName, m_rivalName;
    bool m_isRankMatch = false;
    /// Whether the room is there to ask; a battle started on its own has none.
    bool m_isRelayed = false;
    /// The rival left the room during the live.
    bool m_isRivalLeft = false;
};

/// Both producers' scores, the outcome, and the battle points as the server counted them; leaving
/// closes the link and goes back to the lobby.
namespace BattleLiveResultDoor {

inline SceneDoor<BattleLiveResultSceneData> door{SceneType::BattleLiveResultScene};

inline void Load(BattleLiveResultSceneData data) {
    door.LoadWithFade(std::move(data));
}

} // namespace BattleLiveResultDoor
} // namespace kelm
