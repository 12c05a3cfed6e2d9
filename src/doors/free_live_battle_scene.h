#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class MasterSkillData;

/// The outcome of a free battle, reckoned on this device: both sides' scores and voltages, the player's
/// counts and deck. Empty, it is a drawn battle of placeholder records, which the player wins.
struct FreeLiveBattleResultData {
    FreeLiveBattleResultData() = default;
    /// The player wins with two or three voltages not below the opponent's: she is the host of the battle.
    FreeLiveBattleResultData(Scores myScoreData, Scores rivalScoreData, VoltageRates myVoltageData,
                             VoltageRates rivalVoltageData, u32 gaugeBreak, u32 appealCount,
                             u32 spAppealCount, u32 counterCount, PtrList<CardData> cardList)
        : m_myScoreData(myScoreData), m_rivalScoreData(rivalScoreData), m_myVoltageData(myVoltageData),
          m_rivalVoltageData(rivalVoltageData), m_isWin(IsWin(true, myVoltageData, rivalVoltageData)),
          m_isLose(!m_isWin), m_gaugeBreak(gaugeBreak), m_appealCount(appealCount),
          m_spAppealCount(spAppealCount), m_counterCount(counterCount), m_cardList(std::move(cardList)) {}

    Scores m_myScoreData{}, m_rivalScoreData{};
    VoltageRates m_myVoltageData{50, 50, 50}, m_rivalVoltageData{50, 50, 50};
    bool m_isWin = true;
    bool m_isLose = false;
    /// Breaks that the player gained, 0 to 3.
    u32 m_gaugeBreak = 0;
    u32 m_appealCount = 0, m_spAppealCount = 0, m_counterCount = 0;
    /// The player's main cards, then her under cards.
    PtrList<CardData> m_cardList{};
};

/// A free battle: the main deck against another producer's stored unit, which the computer plays.
struct FreeLiveBattleSceneData {
    u32 m_musicId = 1;
    u32 m_stageId = 1;
    string m_battleUserName{};
    /// The opponent's cards, by position, with their finished parameters. Five empty positions until given.
    PtrList<CardData> m_battleMainCardList = PtrList<CardData>(5);
    /// Empty positions are null.
    PtrList<CardData> m_battleUnderCardList = PtrList<CardData>(5);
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

/// In place of every scene, behind a fade.
inline void Load(FreeLiveBattleSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

/// The data that the scene was loaded with, kept until it is destroyed or the game returns to the title.
inline const optional<FreeLiveBattleSceneData>& SceneData() {
    return door.Pending();
}

} // namespace FreeLiveBattleDoor
} // namespace kelm
