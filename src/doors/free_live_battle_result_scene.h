#pragma once

#include "doors/free_live_battle_scene.h"

namespace kelm {

class FreeLiveBattleUserData;

struct FreeLiveBattleResultSceneData {
    /// The opponent.
    Ptr<FreeLiveBattleUserData> m_userData{};
    /// An id without a row shows the first stage.
    u32 m_stageId = 0;
    /// The balance before the end message, and what it paid.
    u32 m_beforeFriendPoint = 0;
    u32 m_addFriendPoint = 0;
    FreeLiveBattleResultData m_liveResultData{};
};

/// Both units' results after a free battle; then the friend points won, and a friend request to the opponent.
namespace FreeLiveBattleResultDoor {

inline SceneDoor<FreeLiveBattleResultSceneData> door{SceneType::FreeLiveBattleResultScene};

/// In place of every scene.
inline void Load(FreeLiveBattleResultSceneData data) {
    door.Load(std::move(data));
}
/// The same behind a fade.
inline void LoadWithFade(FreeLiveBattleResultSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

} // namespace FreeLiveBattleResultDoor
} // namespace kelm
