#pragma once

#include "userdata/items/currency_data.h"

/// The balances. One that the server has never sent reads as 0.
namespace kelm::MngCurrencyData {

const PtrList<CurrencyData>& List();
inline u32 Free() {
    return GetAmountIfNotNull(List(), CURRENCY_TYPE::FREE);
}
inline u32 Friend() {
    return GetAmountIfNotNull(List(), CURRENCY_TYPE::FRIEND);
}
inline u32 Billing() {
    return GetAmountIfNotNull(List(), CURRENCY_TYPE::BILLING);
}
inline u32 BattleMedal() {
    return GetAmountIfNotNull(List(), CURRENCY_TYPE::BATTLE_MEDAL);
}
/// `BILLING_PAY` counts bought coins only. Tickets are items, and count as 0 here.
u32 GetAmount(CONSUME_TYPE type);
inline bool HasAmount(CONSUME_TYPE type, u32 amount) {
    return GetAmount(type) >= amount;
}
/// Does nothing for a currency that is not in the list.
void UpdateData(CURRENCY_TYPE type, u32 amount);
/// Redraws the balances on the status bar and the footer.
void OnChange();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCurrencyData
