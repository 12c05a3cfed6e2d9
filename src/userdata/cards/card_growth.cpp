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
    // Summed in 64 bits: large materials must not wrap round to a low level.
    u64 exp = base.Exp();
    for (const Ptr<CardData>& card : fabricCards) exp += card->GetFabricExp(base.ParamType());
    for (const Ptr<ItemData>& item : fabricItems) exp += item->GetMixFabricExp(base.ParamType());
    return CardLevelTable::GetLevel(base.GrowthTableId(), static_cast<u32>(std::min<u64>(exp, UINT32_MAX)));
}

u32 GetTrainingChanceRank(const CardData& base, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems) {
    return std::min<u32>(base.ChanceRankMax(),
                         base.ChanceRank() + fabricCards.size() + GetTotalTrainingFabricRank(fabricItems));
}

CardParamData::CardParamData(const CardParamDataP& data)
    : Wrapper(data), m_cardData(MngCardData::Find(data.card_uniqid)) {}

} // namespace kelm
