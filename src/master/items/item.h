#pragma once

#include "core/enums/item_effect_type.h"
#include "core/enums/item_filter_flag.h"
#include "core/enums/item_material_type.h"
#include "core/enums/item_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// Something that the player can own in stacks. EffectValue depends on EffectType:
/// STAMINA_RECOVERY [FIX or RATE/amount], ADD_STAR [VOCAL, DANCE or STYLE/amount], QUEST_BUFF [buff id].
struct ItemMst {
    KELM_ROW(ItemMst, "item", (u32, ItemId, itemId), (string, ItemName, itemName),
             (string, HuriganaName, huriganaName), (string, ItemDetail, itemDetail),
             (string, SpriteName, spriteName), (string, GachaTicketSpriteName, gachaTicketSpriteName),
             (ITEM_TYPE, ItemType, itemType), (ITEM_FILTER_FLAG, ItemFilterFlag, itemFilterFlag),
             (List<ITEM_MATERIAL_TYPE>, ItemMaterialTypeList, itemMaterialTypeList), (RARITY, Rarity, rarity),
             (u32, CanUse, canUse), // 1: it can be used from the item list
             (ITEM_EFFECT_TYPE, EffectType, effectType), (List<string>, EffectValue, effectValue),
             (u32, Priority, priority)); // tickets are offered highest first

    u32 Id() const { return ItemId(); }
    bool IsFabricFor(ITEM_MATERIAL_TYPE type) const;
    bool IsMixFabric() const { return IsFabricFor(ITEM_MATERIAL_TYPE::MIX); }
    bool IsTrainingFabric() const { return IsFabricFor(ITEM_MATERIAL_TYPE::TRAINING); }
    bool IsTalentMixFabric() const { return IsFabricFor(ITEM_MATERIAL_TYPE::TALENT_MIX); }
};
using ItemMstListExtensions = MstListExtensions<ItemMst>;

struct ItemTable : MasterTable<ItemMst> {
    static Ids IdList();
    /// The items that are material for that growth operation.
    static Rows FabricList(ITEM_MATERIAL_TYPE type);

    // The items of one filter group, and the materials of each growth, made anew from the rows on every read.
    static Rows TrainingList() { return FindAllAtItemFilterFlag(ITEM_FILTER_FLAG::COMPOSITION); }
    static Rows AwakerningList() { return FindAllAtItemFilterFlag(ITEM_FILTER_FLAG::AWAKE); }
    static Rows SphereList() { return FindAllAtItemFilterFlag(ITEM_FILTER_FLAG::SPHERE); }
    static Rows LiveList() { return FindAllAtItemFilterFlag(ITEM_FILTER_FLAG::LIVE); }
    static Rows OtherList() { return FindAllAtItemFilterFlag(ITEM_FILTER_FLAG::OTHER); }
    static Rows MixFabricList() { return FabricList(ITEM_MATERIAL_TYPE::MIX); }
    static Rows TrainingFabricList() { return FabricList(ITEM_MATERIAL_TYPE::TRAINING); }
    static Rows TalentMixFabricList() { return FabricList(ITEM_MATERIAL_TYPE::TALENT_MIX); }

    static Ids IdsOf(const Rows& rows);
    static Ids TrainingIdList() { return IdsOf(TrainingList()); }
    static Ids AwakerningIdList() { return IdsOf(AwakerningList()); }
    static Ids SphereIdList() { return IdsOf(SphereList()); }
    static Ids LiveIdList() { return IdsOf(LiveList()); }
    static Ids OtherIdList() { return IdsOf(OtherList()); }
    static Ids MixFabricIdList() { return IdsOf(MixFabricList()); }
    static Ids TrainingFabricIdList() { return IdsOf(TrainingFabricList()); }
    static Ids TalentMixFabricIdList() { return IdsOf(TalentMixFabricList()); }
};

/// An item's texts, or empty ones for an item that has no row.
namespace ItemMstExt {
string GetItemNameIfNotNull(const Ptr<ItemMst>& mst);
string GetHuriganaNameIfNotNull(const Ptr<ItemMst>& mst);
string GetSpriteNameIfNotNull(const Ptr<ItemMst>& mst);
} // namespace ItemMstExt

} // namespace kelm
