#pragma once

#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// One of the three challenges of a quest.
KELM_TABLE(QuestMission, "quest_mission", (u32, QuestMissionId, questMissionId), (string, Name, name));
/// The reward types of a mission's rewards name their members; a number is no name.
struct QuestMissionRewardMst;
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<QuestMissionRewardMst> = MasterCsv::EnumCells::NameOnly;
KELM_TABLE(QuestMissionReward, "quest_mission_reward", (u32, QuestMissionId, questMissionId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

/// Its enum cells name their members; a number is no name.
struct QuestMissionCompleteRewardMst;
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<QuestMissionCompleteRewardMst> = MasterCsv::EnumCells::NameOnly;
/// Given once all three missions of a quest are clear.
KELM_TABLE(QuestMissionCompleteReward, "quest_mission_complete_reward", (u32, QuestId, questId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));
KELM_TABLE(QuestFirstClearReward, "quest_first_clear_reward", (u32, QuestId, questId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

} // namespace kelm
