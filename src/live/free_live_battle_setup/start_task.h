#pragma once

#include "base/action.h"
#include "base/object.h"
#include "doors/free_live_battle_scene.h"

namespace kelm {
class FreeLiveBattleStartData;
class FreeLiveBattleUserData;
} // namespace kelm

namespace kelm::free_live_battle_setup {

struct StartTaskData {
    StartTaskData() = default;
    StartTaskData(Ptr<FreeLiveBattleUserData> userData, u32 musicId, u32 stageId)
        : m_userData(std::move(userData)), m_musicId(musicId), m_stageId(stageId) {}

    /// The opponent; null when none is chosen.
    Ptr<FreeLiveBattleUserData> m_userData;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
};

/// The whole start of a free battle: checks, the player's word, the start message, the versus introduction
/// and the live, whose end sends the end message and opens the result. Made with its set-up, whose scene goes
/// while the start runs: the steps keep the task.
class StartTask : public Object {
public:
    /// Calls back once the live's scene is there; never after a check or the player has stopped it.
    void Play(const StartTaskData& data, Action<> onCompleted);

    /// What the live calls when it ran to its end.
    static void OnFinish(const Ptr<FreeLiveBattleUserData>& user, u32 stageId,
                         const FreeLiveBattleResultData& result);
    /// What the live calls after a retire: no end message, and a fresh set-up.
    static void OnRetire(Action<> onCompleted);

private:
    void CheckUser(Action<> next);
    void Send(Action<> next);
    void OpenVersus(Action<> next);
    void LoadLive(Action<> next);

    StartTaskData m_data;                     ///< Of the running start.
    Ptr<FreeLiveBattleStartData> m_startData; ///< From the start reply.
};

} // namespace kelm::free_live_battle_setup
