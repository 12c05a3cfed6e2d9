/*
 * Holds the records of the shop screens, with the sort and filter states that go with them. Each
 * record reads most values straight from its server payload, and keeps beside it what was looked
 * up or converted at construction: a reward, a costume row or a pair of times. Purchases are
 * counted in the payload itself, so the limit checks follow at once. The screens pass a list and a
 * state to `SortAtData`, which returns a new list.
 */
#pragma once

#include "core/date_time.h"
#include "protocol/records/shop_records.h"
#include "userdata/items/reward_data.h"

namespace kelm {

// The order of these values matters: sorting goods by `TYPE` uses the flag itself as the key, so
// moving a value moves its group on the screen.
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
    // The key for sorting by `NAME`; `GoodsName` plays no part in the order.
    const string& HuriganaName() const { return m_data.hurigana_name; }
    const string& GoodsDetail() const { return m_data.goods_detail; }
    CONSUME_TYPE ConsumeType() const { return m_data.consume_type; }
    u32 Price() const { return m_data.price; }
    /// What one purchase gives.
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }
    // Replaces only the wrapped reward and leaves the payload as it was. `FilterFlag` reads the
    // wrapped one, so the goods may change group.
    void SetRewardData(Ptr<kelm::RewardData> reward) { m_rewardData = std::move(reward); }

    u32 BuyCount() const { return m_data.buy_amount; }
    // Brings the local count up to date after a purchase. With a limit of 5 and 3 bought, adding 2
    // makes `IsLimit` true and leaves `RemainBuyCount` at 0.
    void AddBuyCount(u32 count) { m_data.buy_amount += count; }
    u32 BuyLimit() const { return m_data.buy_limit; }
    // A limit of 0 stands for no limit, which is why `IsLimit` has to ask this before it compares
    // the counts.
    bool IsInfinite() const { return BuyLimit() == 0; }
    /// Sold out.
    bool IsLimit() const { return !IsInfinite() && BuyCount() >= BuyLimit(); }
    /// Means nothing when `IsInfinite`.
    u32 RemainBuyCount() const { return BuyLimit() - BuyCount(); }
    /// Whether the offer has an end.
    bool IsBuyExpire() const { return m_data.buy_expire_time != 0; }
    u32 BuyExpireTimeUt() const { return m_data.buy_expire_time; }
    // Converted anew on each call, unlike the times of `ShopData`. Ask `IsBuyExpire` first, since
    // a stored 0 means that there is no end and not a real date.
    DateTime BuyExpireTime() const { return DateManager::DateTimeFromUnixTime(m_data.buy_expire_time); }

    SHOP_GOODS_FILTER_FLAG FilterFlag() const;
    // Goods have exactly one flag each, so a single comparison with the list settles it.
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
    // Taken from the enums, so the counts follow when a value is added: now 3 parameters and 4
    // parts.
    static inline const size_t NUM_PARAM_FILTER = EnumValues<SHOP_COSTUME_PARAM_FILTER_FLAG>().size();
    static inline const size_t NUM_PART_FILTER = EnumValues<SHOP_COSTUME_PART_FILTER_FLAG>().size();

    ShopCostumeSortData() = default;
    // Keeps the handles it is given, so a caller that passes the lists of another state shares
    // them with it.
    ShopCostumeSortData(SharedValue<List<SHOP_COSTUME_PARAM_FILTER_FLAG>> paramFilterList,
                        SharedValue<List<SHOP_COSTUME_PART_FILTER_FLAG>> partFilterList,
                        ShopCostumeSortType sortType, bool isDesc)
        : ParamFilterList(std::move(paramFilterList)), PartFilterList(std::move(partFilterList)) {
        SetSortType(sortType);
        SetIsDesc(isDesc);
    }

    /// Shared by the states that took them through `Set`; assigning gives this one a list of its own.
    SharedValue<List<SHOP_COSTUME_PARAM_FILTER_FLAG>> ParamFilterList;
    SharedValue<List<SHOP_COSTUME_PART_FILTER_FLAG>> PartFilterList;

    // One filtering list is enough, whatever the other holds.
    bool IsFilter() const override { return IsFiltering(*ParamFilterList) || IsFiltering(*PartFilterList); }
    /// Takes the other's key and direction, and its two filter lists themselves.
    void Set(const ShopCostumeSortData& other) { *this = other; }
    /// Two new empty lists; states that shared the old ones keep them.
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

// Takes its list by value and sorts that copy, so a caller's list keeps its order unless it is
// moved in.
PtrList<ShopCostumeData> OrderByAtType(PtrList<ShopCostumeData> costumes, ShopCostumeSortType type);
PtrList<ShopCostumeData> SortAtData(const PtrList<ShopCostumeData>& costumes,
                                    const ShopCostumeSortData& data);

/// A shop that is open for a time.
class ShopData : public Wrapper<ShopDataP> {
public:
    explicit ShopData(const ShopDataP& data)
        : Wrapper(data), m_beginTime(DateManager::DateTimeFromUnixTime(data.begin_time)),
          m_endTime(DateManager::DateTimeFromUnixTime(data.end_time)) {}

    u64 ShopId() const { return m_data.shop_id; }
    const string& ShopName() const { return m_data.shop_name; }
    u32 LineupId() const { return m_data.lineup_id; }
    /// Converted when the record is built.
    DateTime BeginTime() const { return m_beginTime; }
    // Changes only the converted time; the payload keeps the `begin_time` it came with.
    // `SetEndTime` works the same way.
    void SetBeginTime(DateTime time) { m_beginTime = time; }
    DateTime EndTime() const { return m_endTime; }
    void SetEndTime(DateTime time) { m_endTime = time; }

private:
    DateTime m_beginTime;
    DateTime m_endTime;
};

} // namespace kelm
