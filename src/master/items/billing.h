#pragma once

#include "core/enums/billing_action_id.h"
#include "master/table.h"

namespace kelm {

/// The price in gems of an action, and how much it grants.
KELM_TABLE(BillingAction, "billing_action", (BILLING_ACTION_ID, BillingActionId), (string, BillingName),
           (u32, Price), (u32, Value));

/// Both give 0 for an action without a row.
u32 GetPrice(BILLING_ACTION_ID id);
u32 GetValue(BILLING_ACTION_ID id);

/// The prices of the actions, by the names the spending screens use. Each look-up reads the table, so a table
/// loaded anew is seen at once and an action that has no row yet is looked for again.
namespace BillingActionIdExt {
/// The action's row, or an empty one (no name, price and value 0).
Ptr<BillingActionMst> GetMst(BILLING_ACTION_ID id);
using kelm::GetPrice;
using kelm::GetValue;
} // namespace BillingActionIdExt

/// A standing bonus that the server can grant. Id 0 is no bonus, and has a row too.
KELM_TABLE(BillingBuff, "billing_buff", (u32, BillingBuffId), (string, BillingBuffDetail),
           (string, BillingBuffCondition), (string, SpriteName), (u32, BillingPoint));

} // namespace kelm
