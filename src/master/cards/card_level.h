#pragma once

#include <concepts>

#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// One level of a growth table. The rates scale a card's initial parameters, in ten-thousandths.
struct CardLevelMst {
    KELM_ROW(CardLevelMst, "card_level", (u32, GrowthTableId, growthTableId), (u32, Level, level),
             (u32, Exp, exp), // total experience at which the level is reached
             (u32, VocalRate, vocalRate), (u32, DanceRate, danceRate), (u32, StyleRate, styleRate));

    u32 GetParamRate(PARAM_TYPE type) const {
        return SelectParam(type, VocalRate(), DanceRate(), StyleRate());
    }
};
using CardLevelMstListExtensions = MstListExtensions<CardLevelMst>;

/// Anything that belongs to a growth table, such as an owned card.
template <class Card>
concept HasGrowthTable = requires(const Card& card) {
    { card.GrowthTableId() } -> std::convertible_to<u32>;
};

struct CardLevelTable : MasterTable<CardLevelMst> {
    static Ptr<CardLevelMst> Find(u32 growthTableId, u32 level);
    /// 0 for a level that the growth table lacks.
    static u32 GetExp(u32 growthTableId, u32 level);
    /// The same in the card's own growth table.
    template <HasGrowthTable Card>
    static u32 GetExp(const Card& cardData, u32 level) {
        return GetExp(cardData.GrowthTableId(), level);
    }
    /// The level that this much experience reaches, whatever a card's own cap; 0 below the first row.
    static u32 GetLevel(u32 growthTableId, u32 exp);
    template <HasGrowthTable Card>
    static u32 GetLevel(const Card& cardData, u32 exp) {
        return GetLevel(cardData.GrowthTableId(), exp);
    }
};

} // namespace kelm
