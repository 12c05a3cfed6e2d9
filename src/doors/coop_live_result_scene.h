#pragma once

#include "doors/scene_door.h"
#include "live_rules/live_user_data.h"
#include "live_rules/voltage_data.h"

namespace kelm {

struct CoopLiveMst;
class QuestResultData;

/// How a co-op live ended, for its result: the unit against the rival, each seat's points, and who left.
struct CoopLiveResultSceneData {
    /// What the server paid.
    Ptr<QuestResultData> m_questResultData{};
    POSITION_TYPE m_myPositionType = POSITION_TYPE::CENTER;
    /// Each seat's points, in position order.
    List<std::pair<POSITION_TYPE, Scores>> m_myTeamScoreData{};
    /// The unit's, summed.
    Scores m_myScoreData{}, m_rivalScoreData{};
    VoltageRates m_myVoltage = {50, 50, 50}, m_rivalVoltage = {50, 50, 50};
    Ptr<CoopLiveMst> m_coopLiveMst{};
    List<LiveUserData> m_userList{};
    List<u64> m_leftUserIdList{};
};

/// The result of a co-op live. It ends by leaving the live on the room server, closing the link and showing
/// the rewards.
namespace CoopLiveResultDoor {

inline SceneDoor<CoopLiveResultSceneData> door{SceneType::CoopLiveResultScene};

/// In place of every scene, with no fade: the result fades itself in.
inline void Load(CoopLiveResultSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

} // namespace CoopLiveResultDoor
} // namespace kelm
