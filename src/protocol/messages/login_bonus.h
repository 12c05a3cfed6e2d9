#pragma once

#include "protocol/message.h"
#include "protocol/records/reward_records.h"

// Login bonuses.
namespace kelm {

KELM_REQUEST(login_bonus_check, LoginBonusCheck, 14000, "ログインボーナス確認");
KELM_ITEM(login_bonus_check_info_r, LoginBonusCheckInfoR, 14002, "ログインボーナス確認",
          (LoginBonusDataP, login_bonus_data));

} // namespace kelm
