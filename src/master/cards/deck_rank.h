#pragma once

#include "core/enums/rank.h"
#include "master/table.h"

namespace kelm {

/// The totals that earn a deck its rank; both ends count.
struct DeckRankMst {
    KELM_COLUMNS("deck_rank", (RANK, DeckRank), (u32, ParamMin), (u32, ParamMax));
};
using DeckRankMstListExtensions = MstListExtensions<DeckRankMst>;

/// The rank of a list of cards is the rank of their total: the cards sit above the master tables, so their
/// owners total them first (`GetTotalParam`) and ask for that.
struct DeckRankTable : MasterTable<DeckRankMst> {
    static Ptr<DeckRankMst> FindAtTotalParam(u32 totalParam);
    /// NONE for a total that no row covers.
    static RANK GetRank(u32 totalParam);
};

} // namespace kelm
