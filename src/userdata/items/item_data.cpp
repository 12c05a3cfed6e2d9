/*
 * Gives a held item its meaning by joining its record with master rows. The item row is looked up
 * when the item is made; the buff, mix, training and talent rows are looked up on first request
 * and then kept. Effect values are texts read by position and parsed on each call. The list
 * helpers filter, total and sort shared items without copying them.
 */
#include "userdata/items/item_data.h"

#include "core/common_const.h"
#include "core/natural_comparer.h"
#include "core/parse.h"
#include "master/player/const.h"

namespace kelm {

ItemData::ItemData(const ItemDataP& data) : ItemData(New<ItemDataP>(data)) {}

// The base takes the record first, so `m_data` is already usable here; it must not be null.
ItemData::ItemData(Ptr<ItemDataP> data)
    : PointingWrapper(std::move(data)), m_mst(ItemTable::FindAtItemId(m_data->item_id)) {}

u32 ItemData::AmountMax() {
    return GetValue(CONST_ID::MAX_STACK);
}

string ItemData::EffectText(size_t index) const {
    return ElementAtOrDefault(OrEmpty(m_mst).EffectValue(), index);
}

u32 ItemData::EffectNumber(size_t index) const {
    return ParseOr<u32>(EffectText(index));
}

STAMINA_RECOVERY_TYPE ItemData::StaminaRecoveryType() const {
    return ParseOr<STAMINA_RECOVERY_TYPE>(EffectText(0));
}

bool ItemData::IsStaminaRecoveryFix() const {
    // The item type is tested first because the first effect value has other uses: `ParamType()`
    // reads the same text as a parameter.
    return ItemType() == ITEM_TYPE::STAMINA_RECOVERY && StaminaRecoveryType() == STAMINA_RECOVERY_TYPE::FIX;
}

bool ItemData::IsStaminaRecoveryRate() const {
    return ItemType() == ITEM_TYPE::STAMINA_RECOVERY && StaminaRecoveryType() == STAMINA_RECOVERY_TYPE::RATE;
}

PARAM_TYPE ItemData::ParamType() const {
    return ParamTypeUtils::FromString(EffectText(0));
}

Ptr<ItemBuffMst> ItemData::ItemBuffMst() const {
    // A row that was not found stays null, so the next call searches again.
    if (!m_itemBuffMst) m_itemBuffMst = ItemBuffTable::FindAtItemId(ItemId());
    return m_itemBuffMst;
}

string ItemData::BuffDetail() const {
    return OrEmpty(ItemBuffMst()).ItemSimpleDetail();
}

u32 ItemData::VrTicketId() {
    return GetValue(CONST_ID::VR_TICKET_ITEM_ID);
}

bool ItemData::IsFabric() const {
    return IsMixFabric() || IsTrainingFabric() || IsTalentMixFabric() || IsFabricIdolSphere() || IsVrTicket();
}

Ptr<ItemMixMst> ItemData::ItemMixMst() const {
    if (!m_itemMixMst) m_itemMixMst = ItemMixTable::FindAtItemId(ItemId());
    return m_itemMixMst;
}

u32 ItemData::GetMixFabricExp(PARAM_TYPE cardParamType) const {
    if (MixParamType() != cardParamType) return MixFabricExp();
    using namespace CommonConst;
    // The fraction is dropped: if the rates were 150 and 100, 25 exp would give 3750 / 100 = 37.
    return MixFabricExp() * MIX_ITEM_SAME_TYPE_RATE / MIX_EXP_RATE;
}

Ptr<ItemTrainingMst> ItemData::ItemTrainingMst() const {
    if (!m_itemTrainingMst) m_itemTrainingMst = ItemTrainingTable::FindAtItemId(ItemId());
    return m_itemTrainingMst;
}

Ptr<ItemTalentMst> ItemData::ItemTalentMst() const {
    if (!m_itemTalentMst) m_itemTalentMst = ItemTalentTable::FindAtItemId(ItemId());
    return m_itemTalentMst;
}

u32 ItemData::GetTalentRate(RARITY cardRarity) const {
    return SelectRarity(cardRarity, AddRateN(), AddRateR(), AddRateSr(), AddRateSsr());
}

inline namespace ItemDataExt {

PtrList<ItemMst> ToMstList(const PtrList<ItemData>& items) {
    return Select(items, &ItemData::Mst);
}

PtrList<ItemData> FindAllAtItemType(const PtrList<ItemData>& items, ITEM_TYPE type) {
    return FindAll(items, [=](const Ptr<ItemData>& item) { return item->ItemType() == type; });
}

PtrList<ItemData> FindAllAtItemEffectType(const PtrList<ItemData>& items, ITEM_EFFECT_TYPE type) {
    return FindAll(items, [=](const Ptr<ItemData>& item) { return item->EffectType() == type; });
}

Ptr<ItemData> FindAtItemEffectType(const PtrList<ItemData>& items, ITEM_EFFECT_TYPE type) {
    return ElementAtOrDefault(FindAllAtItemEffectType(items, type), 0);
}

void SetAmountIfNotNull(const Ptr<ItemData>& item, u32 amount) {
    if (item) item->SetAmount(amount);
}

u32 GetTotalMixFabricExp(const PtrList<ItemData>& items, PARAM_TYPE cardParamType) {
    u32 exp = 0;
    // Each entry is rounded down before it is added: with those same rates, two entries of 25 exp
    // give 37 + 37 = 74, not 75.
    for (const Ptr<ItemData>& item : items) exp += item->GetMixFabricExp(cardParamType);
    return exp;
}

// The list is taken by value, so the caller's own order is untouched. `TYPE` orders by item id and
// `DATE_TIME` puts the newest first.
PtrList<ItemData> OrderByAtType(PtrList<ItemData> items, ItemSortType type) {
    switch (type) {
    case ItemSortType::TYPE: SortBy(items, &ItemData::ItemId); break;
    case ItemSortType::DATE_TIME: SortByDescending(items, &ItemData::Created); break;
    case ItemSortType::NAME: NaturalComparer().Sort(items, &ItemData::HuriganaName); break;
    }
    return items;
}

PtrList<ItemData> SortAtData(const PtrList<ItemData>& items, const ItemSortData& data) {
    // Sorting has to come first, since it would undo a reversal made before it.
    return FilterAndReverse(OrderByAtType(items, data.SortType()), data);
}

} // namespace ItemDataExt

ItemBuffQuestData::ItemBuffQuestData(u32 questBuffId)
    : m_questBuffId(questBuffId), m_mst(ItemBuffQuestTable::FindAtQuestBuffId(questBuffId)) {}

} // namespace kelm
