#pragma once

#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// One of the three challenges of a quest.
KELM_TABLE(QuestMission, "quest_mission", (u32, QuestMissionId, questMissionId), (string, Name, name));
KELM_TABLE(QuestMissionReward, "quest_mission_reward", (u32, QuestMissionId, questMissionId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

/// Given once all three missions of a quest are clear.
KELM_TABLE(QuestMissionCompleteReward, "quest_mission_complete_reward", (u32, QuestId, questId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));
KELM_TABLE(QuestFirstClearReward, "quest_first_clear_reward", (u32, QuestId, questId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

} // namespace kelm
