#pragma once

#include "core/enums/billing_action_id.h"
#include "master/table.h"

namespace kelm {

/// The price in gems of an action, and how much it grants.
KELM_TABLE(BillingAction, "billing_action", (BILLING_ACTION_ID, BillingActionId, billingActionId),
           (string, BillingName, billingName), (u32, Price, price), (u32, Value, value));

/// Both give 0 for an action without a row.
u32 GetPrice(BILLING_ACTION_ID id);
u32 GetValue(BILLING_ACTION_ID id);

/// The prices of the actions, by the names the spending screens use. A row once found keeps answering for its
/// action for the whole run, even after the table is read again; an action without a row is looked for again.
namespace BillingActionIdExt {
/// The stand-by row: action `NONE`, no name, price and value 0.
extern const Ptr<BillingActionMst> DUMMY_MST;
/// Forgets the rows found.
void Init();
/// The first row of the action in file order, or `DUMMY_MST`.
Ptr<BillingActionMst> GetMst(BILLING_ACTION_ID id);
using kelm::GetPrice;
using kelm::GetValue;
} // namespace BillingActionIdExt

/// A standing bonus that the server can grant. Id 0 is no bonus, and has a row too.
KELM_TABLE(BillingBuff, "billing_buff", (u32, BillingBuffId, billingBuffId),
           (string, BillingBuffDetail, billingBuffDetail),
           (string, BillingBuffCondition, billingBuffCondition), (string, SpriteName, spriteName),
           (u32, BillingPoint, billingPoint));

} // namespace kelm
