/*
 * Lists the ways to pay and maps each to the currency it draws on.
 */
#pragma once

#include "core/enums/currency_type.h"
#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The way a price is paid.
KELM_ENUM(CONSUME_TYPE, NONE, FREE, FRIEND, BILLING, BILLING_PAY, BATTLE_MEDAL, TICKET, SIZEOF);
KELM_ENUM_COMMENTS(CONSUME_TYPE, "不明", "ゲーム内通貨", "フレンドポイント", "課金通貨", "課金通貨(有償限定)",
                   "対戦メダル", "チケット");
using ConsumeTypeUtils = SizeofEnumUtils<CONSUME_TYPE>;
using ConsumeTypeComparer = EnumComparer<CONSUME_TYPE>;

// Being inline, the namespace lets callers write ToCurrencyType with or without ConsumeTypeExt.
inline namespace ConsumeTypeExt {
/// The currency paid with; NONE for tickets.
constexpr CURRENCY_TYPE ToCurrencyType(CONSUME_TYPE type) {
    switch (type) {
    case CONSUME_TYPE::FREE: return CURRENCY_TYPE::FREE;
    case CONSUME_TYPE::FRIEND: return CURRENCY_TYPE::FRIEND;
    // Both gem payments share one currency, so the paid-only limit is lost here. A cast would
    // fail: BILLING_PAY is 4, which is BATTLE_MEDAL in CURRENCY_TYPE.
    case CONSUME_TYPE::BILLING:
    case CONSUME_TYPE::BILLING_PAY: return CURRENCY_TYPE::BILLING;
    case CONSUME_TYPE::BATTLE_MEDAL: return CURRENCY_TYPE::BATTLE_MEDAL;
    default: return CURRENCY_TYPE::NONE;
    }
}
} // namespace ConsumeTypeExt

} // namespace kelm
