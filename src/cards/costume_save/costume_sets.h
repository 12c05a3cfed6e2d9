#pragma once

#include "userdata/cards/costume_set_data.h"

namespace kelm {
class CardData;
} // namespace kelm

namespace kelm::costume_save {

/// The set that saving `card` into `slot` sends: the card's parts and what it shows, under the slot's name,
/// or the name of its number for an empty slot.
CostumeSetDataP ToCostumeSet(const CardData& card, const CostumeSetData& slot);

/// Dresses `card` in `set` once the server has put it on: the set's parts, and what it shows unless the card
/// stands for the idol herself, who keeps no display flags.
void WearSet(CardData& card, const CostumeSetData& set, bool isFitting);

/// The slots 1 to `count`: the idol's set of each number, or an empty one of that number.
PtrList<CostumeSetData> CreateSlots(const PtrList<CostumeSetData>& sets, int count);

} // namespace kelm::costume_save
