#pragma once

#include "master/cards/initial.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/chara_data.h"

namespace kelm::costume_edit {

/// A card of the idol's first kind that wears what she wears in the menus; null when she owns no body
/// costume.
Ptr<CardData> CreateFittingCard(const CharaData& chara);
/// What the list of one kind shows: the idol's costumes of that kind in the sort's order, after an item that
/// takes the part off (null) for every kind but the body, which she always wears.
PtrList<CostumeData> CostumeListFor(const PtrList<CostumeData>& owned, COSTUME_TYPE type,
                                    const CostumeSortData& sort);
/// Puts the card back into the costume of its own row: body, head, face and back.
void ApplyDefaultCostumes(CardData& card, const InitialMst& initial);

} // namespace kelm::costume_edit
