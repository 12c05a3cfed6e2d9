#pragma once

#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// One level of a growth table. The rates scale a card's initial parameters, in ten-thousandths.
struct CardLevelMst {
    KELM_COLUMNS("card_level", (u32, GrowthTableId), (u32, Level),
                 (u32, Exp), // total experience at which the level is reached
                 (u32, VocalRate), (u32, DanceRate), (u32, StyleRate));

    u32 GetParamRate(PARAM_TYPE type) const { return SelectParam(type, VocalRate, DanceRate, StyleRate); }
};
using CardLevelMstListExtensions = MstListExtensions<CardLevelMst>;

/// Owned cards sit above the master tables, so there are no overloads taking a card here: a card asks with
/// its own growth table (`CardData::GrowthTableId`), as its experience and level getters do.
struct CardLevelTable : MasterTable<CardLevelMst> {
    static Ptr<CardLevelMst> Find(u32 growthTableId, u32 level);
    /// 0 for a level that the growth table lacks.
    static u32 GetExp(u32 growthTableId, u32 level);
    /// The level that this much experience reaches, whatever a card's own cap; 0 below the first row.
    static u32 GetLevel(u32 growthTableId, u32 exp);
};

} // namespace kelm
