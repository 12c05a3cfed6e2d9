#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class MultiplayCheckStatus;

struct MatchingTopSceneData {
    /// The 3D background jumps into place instead of moving there.
    bool m_isForceMove = false;
    bool m_isSlideIn = true;
    /// What the server said is open. A lobby loaded by its type alone has no record and asks the server
    /// itself.
    Ptr<MultiplayCheckStatus> m_status;
};

/// The multiplayer lobby: co-op lives and battles, each mode greyed while the server has closed it.
namespace MatchingTopDoor {

inline SceneDoor<MatchingTopSceneData> door{SceneType::MatchingTopScene};

/// Asks which modes are open and refreshes the player's multiplayer records, as the lobby does when it finds
/// no record; the record keeps its defaults, so the background moves into place and the lobby slides in.
void Fetch(Action<const MatchingTopSceneData&> onFetched);
/// Asks which modes are open and refreshes the player's multiplayer records, then loads the lobby.
void SendAndLoad(bool isForceMove, bool isSlideIn, Action<> onCompleted = {});

} // namespace MatchingTopDoor
} // namespace kelm
