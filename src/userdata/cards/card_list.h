#pragma once

#include "userdata/cards/card_data.h"

namespace kelm {

/// One entry per id; null for 0 and for a card that is not in `cards`.
PtrList<CardData> ToListFromCardUniqIdList(const PtrList<CardData>& cards, const List<u64>& ids);
/// -1 if it is not there.
int FindIndexAtUniqId(const PtrList<CardData>& cards, u64 uniqId);

/// Sums pass over null cards.
u32 GetTotalParam(const PtrList<CardData>& cards);
u32 GetVocalParam(const PtrList<CardData>& cards);
u32 GetDanceParam(const PtrList<CardData>& cards);
u32 GetStyleParam(const PtrList<CardData>& cards);
u32 GetTotalSellPrice(const PtrList<CardData>& cards);
bool ContainsRare(const PtrList<CardData>& cards);
/// More cards than the player's box holds.
bool IsOver(const PtrList<CardData>& cards);

/// Ascending by the key (newest first for `DATE_TIME`), then by card id.
PtrList<CardData> OrderByAtType(PtrList<CardData> cards, CardSortType type);
/// Strongest first; `NONE` compares the total.
PtrList<CardData> OrderByAtParamType(PtrList<CardData> cards, PARAM_TYPE type);
PtrList<CardData> SortAtData(const PtrList<CardData>& cards, const CardSortData& data);

} // namespace kelm
