#pragma once

#include "core/enums/login_bonus_type.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// A login bonus and its term in Unix seconds.
struct LoginBonusMst {
    KELM_ROW(LoginBonusMst, "login_bonus", (u32, LoginBonusId), (LOGIN_BONUS_TYPE, LoginBonusType),
             (u32, BeginTime), (u32, EndTime), (u32, EventFlag), (string, EventBackgroundFilename),
             (u32, DayDispFlag)); // 1 titles each step with its number

    string BeginTimeStr() const;
    string EndTimeStr() const;
    string TermStr() const;
};
using LoginBonusMstListExtensions = MstListExtensions<LoginBonusMst>;
using LoginBonusTable = MasterTable<LoginBonusMst>;

/// Several rows may share an id, and are then given together.
KELM_TABLE(LoginBonusReward, "login_bonus_reward", (u32, LoginBonusRewardId), (REWARD_TYPE, RewardType),
           (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));

/// The steps and days of a bonus are numbered by their order in the file.
KELM_TABLE(LoginCountReward, "login_count_reward", (u32, LoginBonusId), (u32, ReceiveCount),
           (u32, LoginBonusRewardId));
KELM_TABLE(LoginDateReward, "login_date_reward", (u32, LoginBonusId), (u32, LoginDay),
           (u32, LoginBonusRewardId));
/// A window of a time bonus, from BeginTime up to but not including EndTime.
KELM_TABLE(LoginTimeReward, "login_time_reward", (u32, LoginBonusId), (u32, TimeBonusId), (u32, NextBonusId),
           (string, BeginDate), (string, EndDate), (u32, BeginTime), (u32, EndTime),
           (u32, LoginBonusRewardId));

} // namespace kelm
