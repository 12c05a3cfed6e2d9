#pragma once

#include "core/enums/consume_type.h"
#include "core/enums/param_type.h"
#include "master/table.h"
#include "protocol/records/player_records.h"
#include "userdata/pointing_wrapper.h"
#include "userdata/record.h"

namespace kelm {

/// One balance. It points at the record it was made of, so that whoever else holds that record sees what
/// `SetAmount` writes; a copy holds a record of its own, which later pushes leave as it was.
class CurrencyData : public PointingWrapper<CurrencyDataP> {
public:
    using PointingWrapper::PointingWrapper;
    CurrencyData(const CurrencyData& other) : PointingWrapper(other.Data()) {}
    CurrencyData& operator=(const CurrencyData&) = delete;

    CURRENCY_TYPE CurrencyType() const { return m_data->currency_type; }
    u32 Amount() const { return m_data->amount; }
    void SetAmount(u32 amount) { m_data->amount = amount; }
};

namespace CurrencyDataExt {
/// One balance for each record, in order, each sharing its record.
PtrList<CurrencyData> ToWithMst(const List<Ptr<CurrencyDataP>>& records);
/// The same for records held by value: each balance holds a record of its own.
PtrList<CurrencyData> ToWithMst(const List<CurrencyDataP>& records);
/// The first balance of that type; null if the list has none.
Ptr<CurrencyData> FindAtCurrencyType(const PtrList<CurrencyData>& list, CURRENCY_TYPE type);
/// The balance's amount; 0 for none.
u32 GetAmountIfNotNull(const Ptr<CurrencyData>& balance);
/// The amount of the first balance of that type; 0 if the list has none.
u32 GetAmountIfNotNull(const PtrList<CurrencyData>& list, CURRENCY_TYPE type);
} // namespace CurrencyDataExt

using CurrencyDataExt::FindAtCurrencyType;
using CurrencyDataExt::GetAmountIfNotNull;

/// The premium currency, split by how it was got.
class PointDetailsData : public PointingWrapper<PointDetailsDataP> {
public:
    using PointingWrapper::PointingWrapper;
    u32 HasCoins() const { return m_data->has_coins; }
    u32 HasPaidCoins() const { return m_data->has_paid_coins; }
    u32 HasFreeCoins() const { return m_data->has_free_coins; }
};

/// Stars, earned in lessons and spent on sphere panels.
class StarData : public PointingWrapper<StarDataP> {
public:
    using PointingWrapper::PointingWrapper;
    u32 VocalStar() const { return m_data->vocal_star; }
    u32 DanceStar() const { return m_data->dance_star; }
    u32 StyleStar() const { return m_data->style_star; }
    /// 0 for `NONE`.
    u32 GetAmount(PARAM_TYPE type) const { return SelectParam(type, VocalStar(), DanceStar(), StyleStar()); }
    /// No more of that kind can be held.
    bool IsLimit(PARAM_TYPE type) const;
};

StarDataP operator+(const StarDataP& a, const StarDataP& b);
/// The counts of all the records added up; none gives zeros.
StarDataP ToAggregatedStarDataP(const List<StarDataP>& stars);
Ptr<StarData> ToAggregatedStarData(const List<StarDataP>& stars);

} // namespace kelm
