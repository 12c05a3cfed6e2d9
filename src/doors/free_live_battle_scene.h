#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class MasterSkillData;

/// The outcome of a free battle: both sides' scores and voltages, the player's counts and deck. The player
/// wins ties, as the host of the battle.
using FreeLiveBattleResultData = LiveResultData;

/// A free battle: the main deck against another producer's stored unit, which the computer plays.
struct FreeLiveBattleSceneData {
    u32 m_musicId = 1;
    u32 m_stageId = 1;
    string m_battleUserName{};
    /// The opponent's cards, by position, with their finished parameters.
    PtrList<CardData> m_battleMainCardList{};
    /// Empty positions are null.
    PtrList<CardData> m_battleUnderCardList{};
    PtrList<MasterSkillData> m_battleActiveMasterSkillList{};
    PtrList<MasterSkillData> m_activeMasterSkillList{};
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    /// The player's side starts on the automatic player.
    bool m_isEnableAutoPlay = false;

    // One of these runs when the screen is covered. It must load the next scene; unset, the produce top is.
    /// The song has ended, or its rest was skipped.
    Action<FreeLiveBattleResultData> m_onFinish{};
    /// The player has given up.
    Action<Action<>> m_onRetire{};
};

/// Sends nothing to the server: the start and the end belong to the caller. Started on its own
/// (`--scene FreeLiveBattleScene`), the main deck battles a copy of itself.
namespace FreeLiveBattleDoor {

inline SceneDoor<FreeLiveBattleSceneData> door{SceneType::FreeLiveBattleScene};

/// Behind a fade.
inline void Load(FreeLiveBattleSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}
/// For the return to the title.
void Clear();

} // namespace FreeLiveBattleDoor
} // namespace kelm
