#pragma once

#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// One of the three challenges of a quest.
KELM_TABLE(QuestMission, "quest_mission", (u32, QuestMissionId), (string, Name));
KELM_TABLE(QuestMissionReward, "quest_mission_reward", (u32, QuestMissionId), (REWARD_TYPE, RewardType),
           (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));
/// The reward types of a mission's rewards name their members; a number is no name.
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<QuestMissionRewardMst> = MasterCsv::EnumCells::NameOnly;

/// Given once all three missions of a quest are clear.
KELM_TABLE(QuestMissionCompleteReward, "quest_mission_complete_reward", (u32, QuestId),
           (REWARD_TYPE, RewardType), (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));
template <>
constexpr MasterCsv::EnumCells EnumCellsOf<QuestMissionCompleteRewardMst> = MasterCsv::EnumCells::NameOnly;
KELM_TABLE(QuestFirstClearReward, "quest_first_clear_reward", (u32, QuestId), (REWARD_TYPE, RewardType),
           (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));

} // namespace kelm
