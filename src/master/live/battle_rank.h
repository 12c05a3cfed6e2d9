#pragma once

#include "master/table.h"

namespace kelm {

struct BattleRankMst {
    KELM_ROW(BattleRankMst, "battle_rank", (u32, Rank, rank), (u32, Point, point));
};
using BattleRankMstListExtensions = MstListExtensions<BattleRankMst>;

/// Both give 0 for an empty table.
struct BattleRankTable : MasterTable<BattleRankMst> {
    static u32 MinRank();
    static u32 MaxRank();
};

} // namespace kelm
