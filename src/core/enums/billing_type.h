#pragma once

#include "base/enum.h"

namespace kelm {

/// Whether gems were bought or given.
KELM_ENUM(BILLING_TYPE, NONE, PAID, FREE);
KELM_ENUM_COMMENTS(BILLING_TYPE, "不明", "有償", "無償");

/// A number that is no member has every text empty, its lower-case name too.
struct BillingTypeUtils : EnumUtils<BILLING_TYPE> {
    static string ToLower(BILLING_TYPE value) {
        return EnumName(value).empty() ? "" : EnumUtils<BILLING_TYPE>::ToLower(value);
    }
};
using BillingTypeComparer = EnumComparer<BILLING_TYPE>;

} // namespace kelm
