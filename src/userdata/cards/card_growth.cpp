#include "userdata/cards/card_growth.h"

#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

u32 GetMixNeedPrice(const PtrList<CardData>& fabricCards, const PtrList<ItemData>& fabricItems) {
    return GetTotalMixFabricPrice(fabricCards) + GetTotalMixFabricPrice(fabricItems);
}

u32 GetTrainingNeedPrice(const PtrList<CardData>& fabricCards, const PtrList<ItemData>& fabricItems) {
    return GetTotalTrainingFabricPrice(fabricCards) + GetTotalTrainingFabricPrice(fabricItems);
}

u32 GetTalentMixNeedPrice(const PtrList<CardData>& fabricCards, const PtrList<ItemData>& fabricItems) {
    return GetTotalTalentMixFabricPrice(fabricCards) + GetTotalTalentMixFabricPrice(fabricItems);
}

u32 GetMixLevel(const CardData& base, const PtrList<CardData>& fabricCards,
                const PtrList<ItemData>& fabricItems) {
    const u32 ofCards =
        SumOf(fabricCards, [&](const CardData& card) { return card.GetFabricExp(base.ParamType()); });
    return CardLevelTable::GetLevel(
        base.GrowthTableId(), base.Exp() + ofCards + GetTotalMixFabricExp(fabricItems, base.ParamType()));
}

u32 GetTrainingChanceRank(const CardData& base, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems) {
    return std::min<u32>(base.ChanceRankMax(),
                         base.ChanceRank() + fabricCards.size() + GetTotalTrainingFabricRank(fabricItems));
}

CardParamData::CardParamData(const CardParamDataP& data)
    : Wrapper(data), m_cardData(MngCardData::Find(data.card_uniqid)) {}

} // namespace kelm
