/*
 * Classifies, filters and sorts what the shops sell. Both kinds of offer take the same path:
 * `SortAtData` has `OrderByAtType` sort a copy of the list by the chosen key, then passes the
 * result on to be filtered and reversed as the sort state asks. Goods are judged by the reward
 * they give, costumes by their master row.
 */
#include "userdata/shop/shop_data.h"

#include "core/natural_comparer.h"
#include "userdata/managers/mng_costume_data.h"

namespace kelm {

// The reward is built from the wrapper's own `m_data`, which is ready here because the base class
// is constructed before the members.
ShopGoodsData::ShopGoodsData(const ShopGoodsDataP& data)
    : Wrapper(data), m_rewardData(New<kelm::RewardData>(m_data.reward_data.Shared(), true)) {}

SHOP_GOODS_FILTER_FLAG ShopGoodsData::FilterFlag() const {
    using enum SHOP_GOODS_FILTER_FLAG;
    if (m_rewardData->IsCard()) return CARD;
    if (!m_rewardData->IsItem()) return OTHER;
    const ItemMst& item = OrEmpty(m_rewardData->ItemMst());
    // Checked before the item's own filter flag, so a stamina item is `RECOVERY` even if its row
    // says `LIVE`.
    if (item.EffectType() == ITEM_EFFECT_TYPE::STAMINA_RECOVERY) return RECOVERY;
    switch (item.ItemFilterFlag()) {
    case ITEM_FILTER_FLAG::COMPOSITION: return COMPOSITION;
    case ITEM_FILTER_FLAG::AWAKE: return AWAKE;
    case ITEM_FILTER_FLAG::SPHERE: return SPHERE;
    case ITEM_FILTER_FLAG::LIVE: return LIVE;
    default: return OTHER;
    }
}

PtrList<ShopGoodsData> OrderByAtType(PtrList<ShopGoodsData> goods, ShopGoodsSortType type) {
    switch (type) {
    case ShopGoodsSortType::TYPE: return SortedByKey(std::move(goods), &ShopGoodsData::FilterFlag);
    case ShopGoodsSortType::NAME: NaturalComparer().Sort(goods, &ShopGoodsData::HuriganaName); break;
    }
    return goods;
}

PtrList<ShopGoodsData> SortAtData(const PtrList<ShopGoodsData>& goods, const ShopGoodsSortData& data) {
    return FilterAndReverse(OrderByAtType(goods, data.SortType()), data);
}

void ShopCostumeSortData::ResetFilter() {
    ParamFilterList = List<SHOP_COSTUME_PARAM_FILTER_FLAG>();
    PartFilterList = List<SHOP_COSTUME_PART_FILTER_FLAG>();
}

ShopCostumeData::ShopCostumeData(const ShopCostumeDataP& data)
    : Wrapper(data), m_mst(CostumeTable::FindAtCostumeId(data.costume_id)) {}

// Looks through the owned costumes on each call, so the answer follows that list. Idol and costume
// must both match: the same costume owned by another idol does not block the purchase.
bool ShopCostumeData::CannotBuy() const {
    return static_cast<bool>(FindAtCharaIdAndId(MngCostumeData::List(), CharaId(), CostumeId()));
}

// One matching flag is enough within a list, but both lists must pass. With `VOCAL` and `DANCE`
// against `HEAD`, a head part that raises only dance passes, while a body part that raises dance
// does not.
bool ShopCostumeData::IsFilter(const List<SHOP_COSTUME_PARAM_FILTER_FLAG>& paramFilterList,
                               const List<SHOP_COSTUME_PART_FILTER_FLAG>& partFilterList) const {
    const kelm::CostumeMst& row = OrEmpty(m_mst);
    const auto raises = [&](auto flag) {
        return SelectParam(FlagTarget<PARAM_TYPE>(flag), row.IsUpVocal(), row.IsUpDance(), row.IsUpStyle());
    };
    return PassesAny(paramFilterList, raises) && PassesAny(partFilterList, [&](auto flag) {
               return row.CostumeType() == FlagTarget<COSTUME_TYPE>(flag);
           });
}

PtrList<ShopCostumeData> OrderByAtType(PtrList<ShopCostumeData> costumes, ShopCostumeSortType type) {
    // An offer with an unknown costume is sorted by the values of an empty row, so it stays in the
    // list.
    return SortedByKey(std::move(costumes), [=](const ShopCostumeData& offer) -> u32 {
        const CostumeMst& row = OrEmpty(offer.CostumeMst());
        switch (type) {
        case ShopCostumeSortType::PART: return static_cast<u32>(row.CostumeType());
        case ShopCostumeSortType::LEVEL: return row.CostumeExpMax();
        case ShopCostumeSortType::TOTAL_PARAM: return row.TotalParam();
        case ShopCostumeSortType::VOCAL: return row.VocalParam();
        case ShopCostumeSortType::DANCE: return row.DanceParam();
        case ShopCostumeSortType::STYLE: return row.StyleParam();
        }
        return 0;
    });
}

PtrList<ShopCostumeData> SortAtData(const PtrList<ShopCostumeData>& costumes,
                                    const ShopCostumeSortData& data) {
    return FilterAndReverse(OrderByAtType(costumes, data.SortType()), data,
                            [&](const ShopCostumeData& offer) {
                                // The two lists are handed over here because a costume is tested
                                // against a pair of filters, not a single one.
                                return offer.IsFilter(*data.ParamFilterList, *data.PartFilterList);
                            });
}

} // namespace kelm
