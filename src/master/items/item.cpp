#include "master/items/item.h"

#include "core/random_utils.h"
#include "core/sequence.h"
#include "master/items/billing.h"
#include "master/items/gacha.h"

namespace kelm {

namespace {

template <class Row>
Ptr<Row> PickByPercent(const List<Ptr<Row>>& rows) {
    return RandomAtWeight(rows, [](const Ptr<Row>& row) { return std::max(row->Percent, 0); });
}

} // namespace

bool ItemMst::IsFabricFor(ITEM_MATERIAL_TYPE type) const {
    return Contains(ItemMaterialTypeList, type);
}

ItemTable::Ids ItemTable::IdList() {
    return IdsOf(List());
}

ItemTable::Rows ItemTable::FabricList(ITEM_MATERIAL_TYPE type) {
    return FindAllIf([&](const ItemMst& row) { return row.IsFabricFor(type); });
}

ItemTable::Ids ItemTable::IdsOf(const Rows& rows) {
    return Select(rows, &ItemMst::ItemId);
}

string ItemMstExt::GetItemNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->ItemName : "";
}

string ItemMstExt::GetHuriganaNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->HuriganaName : "";
}

string ItemMstExt::GetSpriteNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->SpriteName : "";
}

Ptr<BillingActionMst> BillingActionIdExt::GetMst(BILLING_ACTION_ID id) {
    return BillingActionTable::FindOrEmpty(&BillingActionMst::BillingActionId, id);
}

u32 GetPrice(BILLING_ACTION_ID id) {
    return BillingActionIdExt::GetMst(id)->Price;
}

u32 GetValue(BILLING_ACTION_ID id) {
    return BillingActionIdExt::GetMst(id)->Value;
}

Ptr<GachaMst> GachaTable::FriendGachaMst() {
    return FindAtConsumeType(CONSUME_TYPE::FRIEND);
}

u32 GachaTable::FriendGachaPrice() {
    auto row = FriendGachaMst();
    return row ? row->Price : 0;
}

Ptr<GachaSpecialEffectRateMst> GachaSpecialEffectRateTable::Pick(GACHA_TYPE type, bool isMulti,
                                                                 RARITY bestRarity) {
    auto picked = PickByPercent(FindAllIf([&](const GachaSpecialEffectRateMst& row) {
        return row.GachaType == type && row.IsMultiBool() == isMulti && row.Rare == bestRarity;
    }));
    return picked ? picked : New<GachaSpecialEffectRateMst>();
}

bool GachaRiseupEffectRateTable::PickRiseUp(GACHA_TYPE type, bool isMulti,
                                            const GachaSpecialEffectRateMst& opening, RARITY rarity) {
    auto picked = PickByPercent(FindAllIf([&](const GachaRiseupEffectRateMst& row) {
        return row.GachaType == type && row.IsMultiBool() == isMulti && row.Rare == rarity &&
               row.RarePattern == opening.RarePattern && row.IsSpecialBool() == opening.IsResultBool();
    }));
    return picked && picked->IsResultBool();
}

} // namespace kelm
