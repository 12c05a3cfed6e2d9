#pragma once

#include "core/enums/login_bonus_type.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// A login bonus and its term in Unix seconds.
struct LoginBonusMst {
    KELM_ROW(LoginBonusMst, "login_bonus", (u32, LoginBonusId, loginBonusId),
             (LOGIN_BONUS_TYPE, LoginBonusType, loginBonusType), (u32, BeginTime, beginTime),
             (u32, EndTime, endTime), (u32, EventFlag, eventFlag),
             (string, EventBackgroundFilename, eventBackgroundFilename),
             (u32, DayDispFlag, dayDispFlag)); // 1 titles each step with its number

    string BeginTimeStr() const;
    string EndTimeStr() const;
    string TermStr() const;
};
using LoginBonusMstListExtensions = MstListExtensions<LoginBonusMst>;
using LoginBonusTable = MasterTable<LoginBonusMst>;

/// Several rows may share an id, and are then given together.
KELM_TABLE(LoginBonusReward, "login_bonus_reward", (u32, LoginBonusRewardId, loginBonusRewardId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

/// The steps and days of a bonus are numbered by their order in the file.
KELM_TABLE(LoginCountReward, "login_count_reward", (u32, LoginBonusId, loginBonusId),
           (u32, ReceiveCount, receiveCount), (u32, LoginBonusRewardId, loginBonusRewardId));
KELM_TABLE(LoginDateReward, "login_date_reward", (u32, LoginBonusId, loginBonusId), (u32, LoginDay, loginDay),
           (u32, LoginBonusRewardId, loginBonusRewardId));
/// A window of a time bonus, from BeginTime up to but not including EndTime.
KELM_TABLE(LoginTimeReward, "login_time_reward", (u32, LoginBonusId, loginBonusId),
           (u32, TimeBonusId, timeBonusId), (u32, NextBonusId, nextBonusId), (string, BeginDate, beginDate),
           (string, EndDate, endDate), (u32, BeginTime, beginTime), (u32, EndTime, endTime),
           (u32, LoginBonusRewardId, loginBonusRewardId));

} // namespace kelm
