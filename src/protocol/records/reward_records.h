/*
 * Declares the general reward record and the records built around rewards: item and card gains,
 * presents and login bonuses. Records used as fields stand above their users, so a new login bonus
 * kind must be declared before `LoginBonusDataP` can list it.
 */
#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/reward_type.h"
#include "protocol/records/card_records.h"

namespace kelm {

/// `reward_id` is a card, item or costume id or a `CURRENCY_TYPE`; `chara_id` goes with costumes.
KELM_RECORD(RewardDataP, (REWARD_TYPE, reward_type, "rt", RewardType), (u64, reward_id, "ri"),
            (u32, reward_amount, "ra"), (List<CardDataP>, reward_card_data, "rcd"), (u32, chara_id, "ci"));

// The amount is a `u8` and stops at 255, whereas `reward_amount` in `RewardDataP` is a `u32`.
KELM_RECORD(RewardItemDataP, (u32, item_id, "i"), (u8, amount, "a"));

/// A copy shares the card record.
KELM_RECORD(RewardCardDataP, (SharedValue<CardDataP>, card_data, "c"), (u8, new_flag, "n"));

// Holds its reward by value, so a copied present has a reward record of its own.
KELM_RECORD(PresentDataP, (u64, present_uniqid, "pu"), (RewardDataP, reward_data, "rd"),
            (string, message_body, "mb"), (u8, read_flag, "rf"), (u8, receive_flag, "rcf"),
            (u32, receive_time, "rct"), (u32, created, "c"));

KELM_RECORD(CountLoginBonusDataP, (u32, login_bonus_id, "lbi"), (u8, receive_count, "rc"));

// Lists the single days received, where the count bonus above keeps just a number.
KELM_RECORD(DateLoginBonusDataP, (u32, login_bonus_id, "lbi"), (List<u8>, receive_day, "rd"));

KELM_RECORD(TimeLoginBonusDataP, (u32, login_bonus_id, "lbi"), (u32, last_time_bonus_id, "lt"));

KELM_RECORD(LoginBonusDataP, (List<CountLoginBonusDataP>, count_login_bonus_list, "c"),
            (List<DateLoginBonusDataP>, date_login_bonus_list, "d"),
            (List<TimeLoginBonusDataP>, time_login_bonus_list, "t"));

} // namespace kelm
