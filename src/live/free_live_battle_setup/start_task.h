#pragma once

#include "base/action.h"
#include "doors/free_live_battle_scene.h"

namespace kelm {
class FreeLiveBattleUserData;
}

namespace kelm::free_live_battle_setup {

struct StartTaskData {
    /// The opponent; null when none is chosen.
    Ptr<FreeLiveBattleUserData> m_userData;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
};

/// The whole start of a free battle: checks, the player's word, the start message, the versus introduction
/// and the live, whose end sends the end message and opens the result.
class StartTask {
public:
    /// Calls back once the live's scene is there; never after a check or the player has stopped it.
    void Play(const StartTaskData& data, Action<> onCompleted);

    /// What the live calls when it ran to its end.
    static void OnFinish(const Ptr<FreeLiveBattleUserData>& user, u32 stageId,
                         const FreeLiveBattleResultData& result);
    /// What the live calls after a retire: no end message, and a fresh set-up.
    static void OnRetire(Action<> onCompleted);
};

} // namespace kelm::free_live_battle_setup
