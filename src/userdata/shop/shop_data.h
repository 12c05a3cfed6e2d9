#pragma once

#include "core/date_time.h"
#include "protocol/records/shop_records.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_ENUM(SHOP_GOODS_FILTER_FLAG, CARD, AWAKE, COMPOSITION, SPHERE, LIVE, RECOVERY, OTHER);
KELM_ENUM(ShopGoodsSortType, TYPE, NAME);
using ShopGoodsSortData =
    SortData<SHOP_GOODS_FILTER_FLAG, ShopGoodsSortType, ShopGoodsSortType::TYPE, Ascending, ShowsFilter>;

/// Goods on offer.
class ShopGoodsData : public Wrapper<ShopGoodsDataP> {
public:
    explicit ShopGoodsData(const ShopGoodsDataP& data);

    u32 GoodsId() const { return m_data.goods_id; }
    const string& GoodsName() const { return m_data.goods_name; }
    const string& HuriganaName() const { return m_data.hurigana_name; }
    const string& GoodsDetail() const { return m_data.goods_detail; }
    CONSUME_TYPE ConsumeType() const { return m_data.consume_type; }
    u32 Price() const { return m_data.price; }
    /// What one purchase gives.
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }

    u32 BuyCount() const { return m_data.buy_amount; }
    void AddBuyCount(u32 count) { m_data.buy_amount += count; }
    u32 BuyLimit() const { return m_data.buy_limit; }
    bool IsInfinite() const { return BuyLimit() == 0; }
    /// Sold out.
    bool IsLimit() const { return !IsInfinite() && BuyCount() >= BuyLimit(); }
    /// Means nothing when `IsInfinite`. Goods bought past their limit (a limit lowered since) read 0 left,
    /// where the plain difference would wrap round to some four billion.
    u32 RemainBuyCount() const { return BuyLimit() - std::min(BuyCount(), BuyLimit()); }
    /// Whether the offer has an end.
    bool IsBuyExpire() const { return m_data.buy_expire_time != 0; }
    u32 BuyExpireTimeUt() const { return m_data.buy_expire_time; }
    DateTime BuyExpireTime() const { return DateManager::DateTimeFromUnixTime(m_data.buy_expire_time); }

    SHOP_GOODS_FILTER_FLAG FilterFlag() const;
    bool IsFilter(const List<SHOP_GOODS_FILTER_FLAG>& filterList) const {
        return Passes(filterList, FilterFlag());
    }

private:
    Ptr<kelm::RewardData> m_rewardData;
};

PtrList<ShopGoodsData> OrderByAtType(PtrList<ShopGoodsData> goods, ShopGoodsSortType type);
PtrList<ShopGoodsData> SortAtData(const PtrList<ShopGoodsData>& goods, const ShopGoodsSortData& data);

KELM_ENUM(SHOP_COSTUME_PARAM_FILTER_FLAG, VOCAL, DANCE, STYLE);
KELM_ENUM(SHOP_COSTUME_PART_FILTER_FLAG, BODY, HEAD, FACE, BACK);
KELM_ENUM(ShopCostumeSortType, PART, LEVEL, TOTAL_PARAM, VOCAL, DANCE, STYLE);

class ShopCostumeSortData : public SortOrder<ShopCostumeSortType, Ascending> {
public:
    List<SHOP_COSTUME_PARAM_FILTER_FLAG> ParamFilterList;
    List<SHOP_COSTUME_PART_FILTER_FLAG> PartFilterList;

    bool IsFilter() const override { return IsFiltering(ParamFilterList) || IsFiltering(PartFilterList); }
    /// Takes the filters, the key and the direction of `other`.
    void Set(const ShopCostumeSortData& other) { *this = other; }
    void ResetFilter();
};

/// A costume on offer for one idol.
class ShopCostumeData : public Wrapper<ShopCostumeDataP> {
public:
    explicit ShopCostumeData(const ShopCostumeDataP& data);

    u32 GoodsId() const { return m_data.goods_id; }
    const string& GoodsName() const { return m_data.goods_name; }
    u32 CharaId() const { return m_data.chara_id; }
    u32 CostumeId() const { return m_data.costume_id; }
    CONSUME_TYPE ConsumeType() const { return m_data.consume_type; }
    u32 Price() const { return m_data.price; }
    /// Null for an unknown costume.
    const Ptr<kelm::CostumeMst>& CostumeMst() const { return m_mst; }
    /// The idol owns it already.
    bool CannotBuy() const;
    bool CanBuy() const { return !CannotBuy(); }
    bool IsFilter(const List<SHOP_COSTUME_PARAM_FILTER_FLAG>& paramFilterList,
                  const List<SHOP_COSTUME_PART_FILTER_FLAG>& partFilterList) const;

private:
    Ptr<kelm::CostumeMst> m_mst;
};

PtrList<ShopCostumeData> OrderByAtType(PtrList<ShopCostumeData> costumes, ShopCostumeSortType type);
PtrList<ShopCostumeData> SortAtData(const PtrList<ShopCostumeData>& costumes,
                                    const ShopCostumeSortData& data);

/// A shop that is open for a time.
class ShopData : public Wrapper<ShopDataP> {
public:
    using Wrapper::Wrapper;
    u64 ShopId() const { return m_data.shop_id; }
    const string& ShopName() const { return m_data.shop_name; }
    u32 LineupId() const { return m_data.lineup_id; }
    DateTime BeginTime() const { return DateManager::DateTimeFromUnixTime(m_data.begin_time); }
    DateTime EndTime() const { return DateManager::DateTimeFromUnixTime(m_data.end_time); }
};

} // namespace kelm
