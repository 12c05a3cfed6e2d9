/*
 * Answers lookups on the item, billing and gacha tables. Item selections are made anew from the
 * rows on each call, while billing rows and the friend point row are kept once found, so prices
 * read through them stay as they were after a reload until `Init` or `Clear`. The reveal helpers
 * first narrow the rows, then draw one by weight.
 */
#include "master/items/item.h"

#include "core/random_utils.h"
#include "core/sequence.h"
#include "master/items/billing.h"
#include "master/items/gacha.h"

#include <unordered_map>

namespace kelm {

namespace {

// Weights of 70, 30 and -5 count as 70, 30 and 0, so the third row is not drawn.
template <class Row>
Ptr<Row> PickByPercent(const List<Ptr<Row>>& rows) {
    return RandomAtWeight(rows, [](const Ptr<Row>& row) { return std::max(row->Percent(), 0); });
}

} // namespace

bool ItemMst::IsFabricFor(ITEM_MATERIAL_TYPE type) const {
    return Contains(ItemMaterialTypeList(), type);
}

ItemTable::Ids ItemTable::IdList() {
    return IdsOf(List());
}

// An item whose types are MIX and TRAINING is in the lists of both.
ItemTable::Rows ItemTable::FabricList(ITEM_MATERIAL_TYPE type) {
    return FindAllIf([&](const ItemMst& row) { return row.IsFabricFor(type); });
}

ItemTable::Ids ItemTable::IdsOf(const Rows& rows) {
    return Select(rows, &ItemMst::ItemId);
}

string ItemMstExt::GetItemNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->ItemName() : "";
}

string ItemMstExt::GetHuriganaNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->HuriganaName() : "";
}

string ItemMstExt::GetSpriteNameIfNotNull(const Ptr<ItemMst>& mst) {
    return mst ? mst->SpriteName() : "";
}

namespace BillingActionIdExt {

const Ptr<BillingActionMst> DUMMY_MST = New<BillingActionMst>();

namespace {
// The comparer serves as both the hash and the equality of the keys.
std::unordered_map<BILLING_ACTION_ID, Ptr<BillingActionMst>, BillingActionIdComparer, BillingActionIdComparer>
    m_list;
} // namespace

void Init() {
    m_list.clear();
}

Ptr<BillingActionMst> GetMst(BILLING_ACTION_ID id) {
    return FindKept(m_list, id, DUMMY_MST,
                    [](BILLING_ACTION_ID id) { return BillingActionTable::FindAtBillingActionId(id); });
}

} // namespace BillingActionIdExt

// `GetMst` falls back on `DUMMY_MST`, so the result needs no null check.
u32 GetPrice(BILLING_ACTION_ID id) {
    return BillingActionIdExt::GetMst(id)->Price();
}

u32 GetValue(BILLING_ACTION_ID id) {
    return BillingActionIdExt::GetMst(id)->Value();
}

Ptr<GachaMst> GachaTable::FriendGachaMst() {
    if (!friendGachaMst) friendGachaMst = FindAtConsumeType(CONSUME_TYPE::FRIEND);
    return friendGachaMst;
}

u32 GachaTable::FriendGachaPrice() {
    auto row = FriendGachaMst();
    return row ? row->Price() : 0;
}

List<Ptr<GachaSpecialEffectRateMst>>
GachaRateMstExt::FindAllAtLottery(const List<Ptr<GachaSpecialEffectRateMst>>& rows, RARITY rare) {
    return FindAll(rows, [&](const Ptr<GachaSpecialEffectRateMst>& row) { return row->Rare() == rare; });
}

List<Ptr<GachaRiseupEffectRateMst>>
GachaRateMstExt::FindAllAtLottery(const List<Ptr<GachaRiseupEffectRateMst>>& rows, u32 rarePattern,
                                  bool isSpecial, RARITY rare) {
    return FindAll(rows, [&](const Ptr<GachaRiseupEffectRateMst>& row) {
        // All three must match: a card's rise-up depends on how the reveal opened.
        return row->RarePattern() == rarePattern && row->IsSpecialBool() == isSpecial && row->Rare() == rare;
    });
}

Ptr<GachaSpecialEffectRateMst>
GachaRateMstExt::PickByPercent(const List<Ptr<GachaSpecialEffectRateMst>>& rows) {
    // The qualified name reaches the template above; unqualified, this function would call itself
    // without end.
    return kelm::PickByPercent(rows);
}

Ptr<GachaRiseupEffectRateMst>
GachaRateMstExt::PickByPercent(const List<Ptr<GachaRiseupEffectRateMst>>& rows) {
    return kelm::PickByPercent(rows);
}

} // namespace kelm
