#pragma once

#include "core/enums/stamina_recovery_type.h"
#include "master/items/item.h"
#include "master/items/item_buff.h"
#include "master/items/item_growth.h"
#include "protocol/records/player_records.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/items/item_interfaces.h"
#include "userdata/pointing_wrapper.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(ItemSortType, TYPE, DATE_TIME, NAME);
/// Its filter is counted against the members of its enum, as every list's is. The dialog's "all" holds every
/// member, `NONE` too though it has no box, and the enum has no `SIZEOF`: all eight ticked show every item,
/// so the sort button says the filter is off (a count of nine would say it is on); the seven boxes alone are
/// a filter, as they hide the items of no kind.
using ItemSortData = SortData<ITEM_FILTER_FLAG, ItemSortType, ItemSortType::TYPE, Ascending, ShowsFilter>;

/// An owned stack of items. Values of a row that the item does not have read as 0 or empty. It points at the
/// record it was made of, so whoever else holds that record sees its amount change; a copy holds its own.
class ItemData : public PointingWrapper<ItemDataP>, public IItemData, public IUniqId, public IId {
public:
    explicit ItemData(const ItemDataP& data);
    explicit ItemData(Ptr<ItemDataP> data);
    ItemData(const ItemData& other) : ItemData(other.Data()) {}
    ItemData& operator=(const ItemData&) = delete;

    u64 UniqId() const override { return m_data->item_uniqid; }
    u64 ItemUniqId() const { return m_data->item_uniqid; }
    u32 Id() const override { return m_data->item_id; }
    u32 ItemId() const { return m_data->item_id; }
    u32 Created() const { return m_data->created; }

    u32 Amount() const { return m_data->amount; }
    void SetAmount(u32 amount) { m_data->amount = amount; }
    /// One fewer; the callers spend from a stack that is not empty.
    void Use() { --m_data->amount; }
    void Remove() { m_data->amount = 0; }
    bool IsEmpty() const { return m_data->amount == 0; }
    bool IsNotEmpty() const { return !IsEmpty(); }
    bool IsRemoved() const { return IsEmpty(); }
    bool IsNotRemoved() const { return !IsEmpty(); }
    static u32 AmountMax();
    /// Negative when the stack is over its limit.
    int FreeSpace() const { return static_cast<int>(AmountMax() - Amount()); }
    /// Whether the stack would pass its limit with `added` more, summed in u32.
    bool IsOver(u32 added) const { return AmountMax() < Amount() + added; }

    /// Null for an unknown item.
    const Ptr<ItemMst>& Mst() const override { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), ItemName, HuriganaName, ItemDetail, ItemType, ItemFilterFlag, Rarity,
                 SpriteName, GachaTicketSpriteName, EffectType, EffectValue, Priority, IsMixFabric,
                 IsTrainingFabric, IsTalentMixFabric)
    bool CanUse() const { return OrEmpty(m_mst).CanUse() == 1; }
    bool CannotUse() const { return !CanUse(); }
    /// Ascending order puts the highest priority first.
    int PrioritySortId() const { return static_cast<int>(0u - Priority()); }
    bool IsFilter(const List<ITEM_FILTER_FLAG>& filterList) const {
        return Passes(filterList, ItemFilterFlag());
    }

    STAMINA_RECOVERY_TYPE StaminaRecoveryType() const;
    bool IsStaminaRecoveryFix() const;
    bool IsStaminaRecoveryRate() const;
    u32 StaminaRecoveryFixAmount() const { return EffectNumber(1); }
    u32 StaminaRecoveryRate() const { return EffectNumber(1); }
    /// What one item restores: its fixed amount, or its rate in percent of `staminaMax`, rounded down. It is
    /// not capped at the maximum.
    u32 StaminaRecoveryAmount(u32 staminaMax) const {
        return IsStaminaRecoveryFix() ? StaminaRecoveryFixAmount() : staminaMax * StaminaRecoveryRate() / 100;
    }
    /// The kind and number of the stars that a star item gives.
    PARAM_TYPE ParamType() const;
    u32 StarAddAmount() const { return EffectNumber(1); }
    u32 QuestBuffId() const { return EffectNumber(0); }
    Ptr<kelm::ItemBuffMst> ItemBuffMst() const;
    string BuffDetail() const;

    static u32 VrTicketId();
    bool IsVrTicket() const { return ItemId() == VrTicketId(); }
    bool IsFabricIdolSphere() const {
        return ItemType() == ITEM_TYPE::SPHERE || ItemType() == ITEM_TYPE::AWAKE;
    }
    /// Spent on some other screen than the item list.
    bool IsFabric() const;
    bool IsNotFabric() const { return !IsFabric(); }
    bool CanSelectMixFabric() const { return IsMixFabric() && IsNotEmpty(); }
    bool CanSelectTrainingFabric() const { return IsTrainingFabric() && IsNotEmpty(); }
    bool CanSelectTalentMixFabric() const { return IsTalentMixFabric() && IsNotEmpty(); }

    Ptr<kelm::ItemMixMst> ItemMixMst() const;
    u32 MixFabricPrice() const { return OrEmpty(ItemMixMst()).UseCoin(); }
    u32 MixFabricExp() const { return OrEmpty(ItemMixMst()).AddExp(); }
    POSITION_TYPE MixPositionType() const { return OrEmpty(ItemMixMst()).PositionType(); }
    PARAM_TYPE MixParamType() const { return OrEmpty(ItemMixMst()).ParamType(); }
    ITEM_MIX_TYPE MixType() const { return OrEmpty(ItemMixMst()).ItemMixType(); }
    bool IsMixAddExp() const { return MixType() == ITEM_MIX_TYPE::ADD_EXP; }
    bool IsMixPositionUp() const { return MixType() == ITEM_MIX_TYPE::POSITION_UP; }
    bool IsMixPositionChange() const { return MixType() == ITEM_MIX_TYPE::POSITION_CHANGE; }
    /// Half as much again for a card of the item's own type, the product in u32.
    u32 GetMixFabricExp(PARAM_TYPE cardParamType) const;

    Ptr<kelm::ItemTrainingMst> ItemTrainingMst() const;
    u32 TrainingFabricPrice() const { return OrEmpty(ItemTrainingMst()).UseCoin(); }
    u32 TrainingFabricRank() const { return OrEmpty(ItemTrainingMst()).AddRank(); }

    Ptr<kelm::ItemTalentMst> ItemTalentMst() const;
    u32 TalentMixFabricPrice() const { return OrEmpty(ItemTalentMst()).UseCoin(); }
    KELM_FORWARD(OrEmpty(ItemTalentMst()), AddRateN, AddRateR, AddRateSr, AddRateSsr)
    /// The chance added to a talent mix on a card of that rarity, in hundredths of a percent.
    u32 GetTalentRate(RARITY cardRarity) const;

private:
    string EffectText(size_t index) const;
    u32 EffectNumber(size_t index) const;

    Ptr<ItemMst> m_mst;
    // Each kept once found; while the item has none, each read looks again.
    mutable Ptr<kelm::ItemBuffMst> m_itemBuffMst;
    mutable Ptr<kelm::ItemMixMst> m_itemMixMst;
    mutable Ptr<kelm::ItemTrainingMst> m_itemTrainingMst;
    mutable Ptr<kelm::ItemTalentMst> m_itemTalentMst;
};

inline namespace ItemDataExt {

PtrList<ItemMst> ToMstList(const PtrList<ItemData>& items);
PtrList<ItemData> FindAllAtItemType(const PtrList<ItemData>& items, ITEM_TYPE type);
PtrList<ItemData> FindAllAtItemEffectType(const PtrList<ItemData>& items, ITEM_EFFECT_TYPE type);
Ptr<ItemData> FindAtItemEffectType(const PtrList<ItemData>& items, ITEM_EFFECT_TYPE type);
/// Does nothing without a stack.
void SetAmountIfNotNull(const Ptr<ItemData>& item, u32 amount);
/// A stack counts once for each time that it is listed.
u32 GetTotalMixFabricExp(const PtrList<ItemData>& items, PARAM_TYPE cardParamType);
PtrList<ItemData> OrderByAtType(PtrList<ItemData> items, ItemSortType type);
PtrList<ItemData> SortAtData(const PtrList<ItemData>& items, const ItemSortData& data);
/// A stack for each record, in order.
inline PtrList<ItemData> ToWithMst(const List<ItemDataP>& records) {
    return kelm::ToWithMst<ItemData>(records);
}
/// What the growth requests send of their materials.
inline List<u64> ToItemUniqIdList(const PtrList<ItemData>& items) {
    return SelectUniqId(items);
}
} // namespace ItemDataExt

/// A buff that an item has laid on the player's next course. Its row is the one its id had when it was made.
class ItemBuffQuestData : public IId {
public:
    explicit ItemBuffQuestData(u32 questBuffId);
    /// The buff of that row: its id's first row answers for it.
    explicit ItemBuffQuestData(const ItemBuffQuestMst& row) : ItemBuffQuestData(row.QuestBuffId()) {}
    u32 Id() const override { return m_questBuffId; }
    u32 QuestBuffId() const { return m_questBuffId; }
    /// Null for an unknown buff.
    const Ptr<ItemBuffQuestMst>& Mst() const { return m_mst; }

private:
    u32 m_questBuffId;
    Ptr<ItemBuffQuestMst> m_mst;
};

} // namespace kelm
