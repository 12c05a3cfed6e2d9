/*
 * Makes balances from currency records, finds them by type, and adds up and caps stars. Balances
 * made from shared records stay tied to them, so the choice of `ToWithMst` decides whether a later
 * `SetAmount` reaches other holders.
 */
#include "userdata/items/currency_data.h"

#include <numeric>

#include "master/player/const.h"

namespace kelm {

PtrList<CurrencyData> CurrencyDataExt::ToWithMst(const List<Ptr<CurrencyDataP>>& records) {
    return Select(records, [](const Ptr<CurrencyDataP>& record) { return New<CurrencyData>(record); });
}

PtrList<CurrencyData> CurrencyDataExt::ToWithMst(const List<CurrencyDataP>& records) {
    // Qualified because the plain name finds this namespace's own overloads first, and they are
    // not templates.
    return kelm::ToWithMst<CurrencyData>(records);
}

Ptr<CurrencyData> CurrencyDataExt::FindAtCurrencyType(const PtrList<CurrencyData>& list, CURRENCY_TYPE type) {
    return Find(list, [=](const Ptr<CurrencyData>& balance) { return balance->CurrencyType() == type; });
}

u32 CurrencyDataExt::GetAmountIfNotNull(const Ptr<CurrencyData>& balance) {
    return balance ? balance->Amount() : 0;
}

u32 CurrencyDataExt::GetAmountIfNotNull(const PtrList<CurrencyData>& list, CURRENCY_TYPE type) {
    return GetAmountIfNotNull(FindAtCurrencyType(list, type));
}

bool StarData::IsLimit(PARAM_TYPE type) const {
    const bool isStar = type == PARAM_TYPE::VOCAL || type == PARAM_TYPE::DANCE || type == PARAM_TYPE::STYLE;
    // The kind is checked first, as `NONE` would otherwise be compared as an amount of 0.
    return isStar && GetAmount(type) >= GetValue(CONST_ID::MAX_STAR);
}

StarDataP operator+(const StarDataP& a, const StarDataP& b) {
    return {a.vocal_star + b.vocal_star, a.dance_star + b.dance_star, a.style_star + b.style_star};
}

StarDataP ToAggregatedStarDataP(const List<StarDataP>& stars) {
    // `front()` and `std::next` below need at least one element.
    if (stars.empty()) return {};
    // {1, 2, 3} and {4, 5, 6} give {5, 7, 9}.
    return std::accumulate(std::next(stars.begin()), stars.end(), stars.front(), std::plus<>());
}

Ptr<StarData> ToAggregatedStarData(const List<StarDataP>& stars) {
    return New<StarData>(ToAggregatedStarDataP(stars));
}

} // namespace kelm
