#pragma once

#include "doors/coop_live_scene.h"
#include "doors/scene_door.h"
#include "live_rules/live_score_data.h"
#include "live_rules/live_user_data.h"
#include "live_rules/voltage_data.h"

namespace kelm {

struct CoopLiveMst;
class QuestResultData;

/// How a co-op live ended, for its result: the unit against the rival, each seat's points, and who left.
struct CoopLiveResultSceneData {
    CoopLiveResultSceneData() = default;
    CoopLiveResultSceneData(Ptr<QuestResultData> questResultData, POSITION_TYPE myPositionType,
                            PositionDictionary<Ptr<ILiveScoreData>> myTeamScoreData,
                            Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                            VoltageRates myVoltageData, VoltageRates rivalVoltageData,
                            Ptr<CoopLiveMst> coopLiveMst, PositionDictionary<LiveUserData> userList,
                            List<u64> leftUserIdList)
        : m_questResultData(std::move(questResultData)), m_myPositionType(myPositionType),
          m_myTeamScoreData(std::move(myTeamScoreData)), m_myScoreData(std::move(myScoreData)),
          m_rivalScoreData(std::move(rivalScoreData)), m_myVoltageData(myVoltageData),
          m_rivalVoltageData(rivalVoltageData), m_coopLiveMst(std::move(coopLiveMst)),
          m_userList(std::move(userList)), m_leftUserIdList(std::move(leftUserIdList)) {}

    /// What the server paid.
    Ptr<QuestResultData> m_questResultData{};
    POSITION_TYPE m_myPositionType = POSITION_TYPE::CENTER;
    /// Each seat's points, in position order.
    PositionDictionary<Ptr<ILiveScoreData>> m_myTeamScoreData{};
    /// The unit's, summed.
    Ptr<ILiveScoreData> m_myScoreData = New<DummyScoreData>(), m_rivalScoreData = New<DummyScoreData>();
    VoltageRates m_myVoltageData = {50, 50, 50}, m_rivalVoltageData = {50, 50, 50};
    Ptr<CoopLiveMst> m_coopLiveMst{};
    /// The members by position, in the order the live took them.
    PositionDictionary<LiveUserData> m_userList{};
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
