#pragma once

#include "base/enum.h"

namespace kelm {

/// The actions that spend gems outside the gacha and the shop.
KELM_ENUM(BILLING_ACTION_ID, NONE, ADDITION_MAX_CARD, STAMINA_RECOVERY, BATTLE_POINT_RECOVERY, LIVE_CONTINUE,
          EXPEDITION_IMMEDIATE_COMPLETE, BUY_BLACK_TICKET);
KELM_ENUM_COMMENTS(BILLING_ACTION_ID, "不明", "カード枠追加", "スタミナ回復", "バトルポイント回復",
                   "ライブコンティニュー", "遠征即完了", "ブラックチケット購入");
/// A number that is no member has every text empty, its lower-case name too.
struct BillingActionIdUtils : EnumUtils<BILLING_ACTION_ID> {
    static string ToLower(BILLING_ACTION_ID value) {
        return EnumName(value).empty() ? "" : EnumUtils<BILLING_ACTION_ID>::ToLower(value);
    }
};
using BillingActionIdComparer = EnumComparer<BILLING_ACTION_ID>;

} // namespace kelm
