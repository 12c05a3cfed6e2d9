#pragma once

#include <concepts>

#include "core/enums/rank.h"
#include "master/table.h"

namespace kelm {

/// The totals that earn a deck its rank; both ends count.
struct DeckRankMst {
    KELM_ROW(DeckRankMst, "deck_rank", (RANK, DeckRank, deckRank), (u32, ParamMin, paramMin),
             (u32, ParamMax, paramMax));
};
using DeckRankMstListExtensions = MstListExtensions<DeckRankMst>;

/// A list of cards that can be totalled: the cards' own layer gives `GetTotalParam`, the sum of the present
/// cards' total parameters.
template <class CardList>
concept TotalledCards = requires(const CardList& cards) {
    { GetTotalParam(cards) } -> std::convertible_to<u32>;
};

namespace DeckRankMstExtensions {
/// The first row, in list order, whose range holds the total, both ends included; rows may overlap.
Ptr<DeckRankMst> FindAtTotalParam(const List<Ptr<DeckRankMst>>& list, u32 totalParam);
/// NONE for a total that no row covers.
RANK GetRank(const List<Ptr<DeckRankMst>>& list, u32 totalParam);
template <TotalledCards CardList>
Ptr<DeckRankMst> FindAtTotalParam(const List<Ptr<DeckRankMst>>& list, const CardList& cardList) {
    return FindAtTotalParam(list, GetTotalParam(cardList));
}
template <TotalledCards CardList>
RANK GetRank(const List<Ptr<DeckRankMst>>& list, const CardList& cardList) {
    return GetRank(list, GetTotalParam(cardList));
}
} // namespace DeckRankMstExtensions

/// The look-ups above over `List`.
struct DeckRankTable : MasterTable<DeckRankMst> {
    static Ptr<DeckRankMst> FindAtTotalParam(u32 totalParam) {
        return DeckRankMstExtensions::FindAtTotalParam(List(), totalParam);
    }
    template <TotalledCards CardList>
    static Ptr<DeckRankMst> FindAtTotalParam(const CardList& cardList) {
        return DeckRankMstExtensions::FindAtTotalParam(List(), cardList);
    }
    static RANK GetRank(u32 totalParam) { return DeckRankMstExtensions::GetRank(List(), totalParam); }
    template <TotalledCards CardList>
    static RANK GetRank(const CardList& cardList) {
        return DeckRankMstExtensions::GetRank(List(), cardList);
    }
};

} // namespace kelm
