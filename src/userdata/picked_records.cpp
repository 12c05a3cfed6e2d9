/*
 * Picks or unpicks a card or an item by handing the general toggle a test on ids instead of
 * pointers.
 */
#include "userdata/picked_records.h"

#include "userdata/cards/card_data.h"
#include "userdata/items/item_data.h"

namespace kelm::SelectableExtensions {

bool AddOrRemove(SelectableList<Ptr<CardData>>& self, const Ptr<CardData>& cardData, int max) {
    const u64 id = cardData->CardUniqId();
    // The lambda makes this a call with four arguments, which goes to the general overload and not
    // back into this one.
    return AddOrRemove(
        self, [id](const Ptr<CardData>& held) { return held->CardUniqId() == id; }, cardData, max);
}

bool AddOrRemove(SelectableList<Ptr<ItemData>>& self, const Ptr<ItemData>& itemData, int max) {
    const u32 id = itemData->ItemId();
    return AddOrRemove(
        self, [id](const Ptr<ItemData>& held) { return held->ItemId() == id; }, itemData, max);
}

} // namespace kelm::SelectableExtensions
