#pragma once

#include "core/selectable_list.h"

namespace kelm {

class CardData;
class ItemData;

namespace SelectableExtensions {

/// The picking toggles of records: a card matches by its unique id and an item by its item id, so another
/// object of the same record unpicks the one held. `max` bounds picking only; false when the list is full.
bool AddOrRemove(SelectableList<Ptr<CardData>>& self, const Ptr<CardData>& cardData, int max);
bool AddOrRemove(SelectableList<Ptr<ItemData>>& self, const Ptr<ItemData>& itemData, int max);

} // namespace SelectableExtensions

} // namespace kelm
