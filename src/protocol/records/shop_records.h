/*
 * Declares the records for gachas, their history and rates, and for shops and their goods. What is
 * won or sold is described by `RewardDataP`, except for shop costumes, which name character and
 * costume directly. Goods and costumes both state their price as a consume type with an amount.
 */
#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/consume_type.h"
#include "protocol/records/reward_records.h"

namespace kelm {

KELM_RECORD(GachaDataP, (u32, gacha_id, "gi"), (u32, count, "c"), (u8, daily_once_flag, "f"),
            (u32, begin_time, "bt"), (u32, end_time, "et"));

/// A copy shares the reward record.
KELM_RECORD(GachaHistoryDataP, (u32, gacha_id, "gi"), (SharedValue<RewardDataP>, reward_data, "rd"),
            (u32, created, "c"));

// Holds the reward by value, unlike the history record above, so each copy has its own. The rate
// is a text, like those of the record that lists these details.
KELM_RECORD(GachaRateDetailDataP, (RewardDataP, reward_data, "rd"), (string, rate, "r"));

/// Rates are display texts.
KELM_RECORD(GachaRateDataP, (string, ssr_rate, "ssr"), (string, sr_rate, "sr"), (string, r_rate, "r"),
            (string, n_rate, "n"), (string, item_rate, "i"), (string, currency_rate, "c"),
            (List<GachaRateDetailDataP>, gacha_rate_detail_list, "l"));

KELM_RECORD(ShopDataP, (u32, shop_id, "i"), (string, shop_name, "n"), (u32, lineup_id, "l"),
            (u32, begin_time, "bt"), (u32, end_time, "et"));

/// A `buy_limit` or `buy_expire_time` of 0 means none. A copy shares the reward record.
KELM_RECORD(ShopGoodsDataP, (u32, goods_id, "g"), (string, goods_name, "n"), (string, hurigana_name, "h"),
            (string, goods_detail, "d"), (CONSUME_TYPE, consume_type, "c", ConsumeType), (u32, price, "p"),
            (SharedValue<RewardDataP>, reward_data, "rd"), (u32, buy_amount, "ba"), (u32, buy_limit, "bl"),
            (u32, buy_expire_time, "bet"));

// Has neither a reward record nor the purchase limits of `ShopGoodsDataP`. Here "c" is still the
// consume type, while "ci" is the character and "csi" the costume.
KELM_RECORD(ShopCostumeDataP, (u32, goods_id, "g"), (string, goods_name, "n"), (u32, chara_id, "ci"),
            (u32, costume_id, "csi"), (CONSUME_TYPE, consume_type, "c", ConsumeType), (u32, price, "p"));

} // namespace kelm
