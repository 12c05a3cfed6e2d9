#pragma once

#include "base/enum.h"

namespace kelm {

/// Whether gems were bought or given.
KELM_ENUM(BILLING_TYPE, NONE, PAID, FREE);
KELM_ENUM_COMMENTS(BILLING_TYPE, "不明", "有償", "無償");

using BillingTypeUtils = EnumUtils<BILLING_TYPE>;
using BillingTypeComparer = EnumComparer<BILLING_TYPE>;

} // namespace kelm
