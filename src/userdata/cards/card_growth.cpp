#include "userdata/cards/card_growth.h"

#include "master/player/const.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

u32 GetMixNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                    const PtrList<ItemData>& fabricItems) {
    return GetTotalMixFabricPrice(fabricCards) + GetTotalMixFabricPrice(fabricItems);
}

u32 GetTrainingNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                         const PtrList<ItemData>& fabricItems) {
    return GetTotalTrainingFabricPrice(fabricCards) + GetTotalTrainingFabricPrice(fabricItems);
}

u32 GetTalentMixNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems) {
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

optional<SYSTEM_TEXT_ID> RefuseMixFabric(const CardData& base, const PtrList<CardData>& fabricCards,
                                         const PtrList<ItemData>& fabricItems, const Ptr<ItemData>& item) {
    const bool isExp = !item || item->IsMixAddExp();
    if (isExp && GetMixLevel(base, fabricCards, fabricItems) >= base.LevelMax())
        return SYSTEM_TEXT_ID::MIX_MAX_LEVEL_MESSAGE;
    if (!item) return std::nullopt;
    const auto chosen = [&](ITEM_MIX_TYPE type) {
        return static_cast<u32>(std::ranges::count(fabricItems, type, &ItemData::MixType));
    };
    if (item->IsMixPositionUp() && base.BestPositionLevel() + chosen(ITEM_MIX_TYPE::POSITION_UP) + 1 >
                                       GetValue(CONST_ID::MAX_POSITION_LEVEL))
        return SYSTEM_TEXT_ID::MIX_WARNING_POSITION_UP;
    if (item->MixPositionType() == base.BestPositionType()) return SYSTEM_TEXT_ID::MIX_WARNING_SAME_POSITION;
    if (item->IsMixPositionChange() && chosen(ITEM_MIX_TYPE::POSITION_CHANGE) > 0)
        return SYSTEM_TEXT_ID::MIX_WARNING_POSITION_CHANGE;
    return std::nullopt;
}

} // namespace kelm
