#pragma once

#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"
#include "live_rules/live_score_data.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/pushes.h"

namespace kelm {

class BattleUserData;
class CardData;

/// What the room made of a battle, with the player's medals, rank and points from before it asked.
struct BattleLiveResultInfo {
    /// The medals gained and the change of the battle points.
    WebSocket::RecvBattleLiveResultInfoR m_resultInfo = {};
    WebSocket::RecvPlayerUpdateMultiBattleInfoR m_multiBattleInfo = {};
    u32 m_oldBattleMedal = 0;
    u32 m_oldMultiBattleRank = 0;
    u32 m_oldMultiBattlePoint = 0;
};

/// The end of a battle: both sides as the live ended, beside what the room decided.
struct BattleLiveResultSceneData {
    BattleLiveResultInfo m_data = {};
    Ptr<ILiveScoreData> m_myScoreData = New<DummyScoreData>(), m_rivalScoreData = New<DummyScoreData>();
    VoltageRates m_myVoltageData{50, 50, 50}, m_rivalVoltageData{50, 50, 50};
    u32 m_musicID = 1;
    /// An id without a row shows the first stage.
    u32 m_stageID = 1;
    /// Empty: the player, and an opponent without a name.
    Ptr<BattleUserData> m_myUserData, m_battleUserData;
    /// The rival left the room during the live.
    bool m_isRivalLeft = false;
    /// Whose side wins ties.
    u64 m_hostUserId = 0;
    /// The card that the opponent led with, for the friend request.
    Ptr<CardData> m_battleCardData = {};
};

/// Both units' panels over the battle's stage and the stamps of both producers, until the player or the
/// timer ends them; then the medals and points, the rank, and a friend request to the opponent.
namespace BattleLiveResultDoor {

inline SceneDoor<BattleLiveResultSceneData> door{SceneType::BattleLiveResultScene};

/// In place of every scene: the battle live has faded out by then.
inline void Load(BattleLiveResultSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

} // namespace BattleLiveResultDoor
} // namespace kelm
