#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"
#include "live_rules/live_score_data.h"
#include "live_rules/voltage_data.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class MasterSkillData;

/// The outcome of a free battle, reckoned on this device: both sides' scores and voltages, the player's
/// counts and deck. Empty, it is a drawn battle of placeholder records, which the player wins.
struct FreeLiveBattleResultData {
    FreeLiveBattleResultData() = default;
    /// The player wins with two or three voltages not below the opponent's: she is the host of the battle.
    FreeLiveBattleResultData(Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                             VoltageRates myVoltageData, VoltageRates rivalVoltageData, u32 gaugeBreak,
                             u32 appealCount, u32 spAppealCount, u32 counterCount, PtrList<CardData> cardList)
        : m_myScoreData(std::move(myScoreData)), m_rivalScoreData(std::move(rivalScoreData)),
          m_myVoltageData(myVoltageData), m_rivalVoltageData(rivalVoltageData),
          m_isWin(IsWin(true, myVoltageData, rivalVoltageData)), m_isLose(!m_isWin), m_gaugeBreak(gaugeBreak),
          m_appealCount(appealCount), m_spAppealCount(spAppealCount), m_counterCount(counterCount),
          m_cardList(std::move(cardList)) {}

    Ptr<ILiveScoreData> m_myScoreData = New<DummyScoreData>(), m_rivalScoreData = New<DummyScoreData>();
    VoltageRates m_myVoltageData = DummyVoltageData(), m_rivalVoltageData = DummyVoltageData();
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
    /// Each field in the order of the members; a card list left out is five empty positions.
    FreeLiveBattleSceneData(u32 musicId = 0, u32 stageId = 0, string battleUserName = {},
                            PtrList<CardData> battleMainCardList = PtrList<CardData>(5),
                            PtrList<CardData> battleUnderCardList = PtrList<CardData>(5),
                            PtrList<MasterSkillData> battleActiveMasterSkillList = {},
                            PtrList<MasterSkillData> activeMasterSkillList = {},
                            LiveControlType liveControlType = LiveControlType::SEMI_AUTO,
                            bool isEnableAutoPlay = false, Action<FreeLiveBattleResultData> onFinish = {},
                            Action<Action<>> onRetire = {})
        : m_musicId(musicId), m_stageId(stageId), m_battleUserName(std::move(battleUserName)),
          m_battleMainCardList(std::move(battleMainCardList)),
          m_battleUnderCardList(std::move(battleUnderCardList)),
          m_battleActiveMasterSkillList(std::move(battleActiveMasterSkillList)),
          m_activeMasterSkillList(std::move(activeMasterSkillList)), m_liveControlType(liveControlType),
          m_isEnableAutoPlay(isEnableAutoPlay), m_onFinish(std::move(onFinish)),
          m_onRetire(std::move(onRetire)) {}

    u32 m_musicId;
    u32 m_stageId;
    string m_battleUserName;
    /// The opponent's cards, by position, with their finished parameters.
    PtrList<CardData> m_battleMainCardList;
    /// Empty positions are null.
    PtrList<CardData> m_battleUnderCardList;
    PtrList<MasterSkillData> m_battleActiveMasterSkillList;
    PtrList<MasterSkillData> m_activeMasterSkillList;
    LiveControlType m_liveControlType;
    /// The player's side starts on the automatic player.
    bool m_isEnableAutoPlay;

    // One of these runs when the screen is covered. It must load the next scene; unset, the produce top is.
    /// The song has ended, or its rest was skipped.
    Action<FreeLiveBattleResultData> m_onFinish;
    /// The player has given up.
    Action<Action<>> m_onRetire;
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

/// Set by the scene from the start of the live's end until its caller's callback has run.
inline bool isDuringCleanup = false;

inline bool IsDuringCleanup() {
    return isDuringCleanup;
}
/// Empties the pending data and the cleanup flag.
inline void Clear() {
    door.Clear();
    isDuringCleanup = false;
}

} // namespace FreeLiveBattleDoor
} // namespace kelm
