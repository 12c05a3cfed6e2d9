#pragma once

#include "userdata/items/item_data.h"

/// The owned item stacks. One that leaves the list is emptied, so that a screen which holds it can tell.
namespace kelm::MngItemData {

const PtrList<ItemData>& List();
/// Over all stacks of the item.
u32 GetAmount(u32 itemId);
inline bool HasAmount(u32 itemId, u32 amount) {
    return GetAmount(itemId) >= amount;
}
/// In the item's first stack that is not empty, or in a new one.
int GetFreeSpace(u32 itemId);
inline int HaveVrTicketCount() {
    return static_cast<int>(GetAmount(ItemData::VrTicketId()));
}

/// What the insert and amount pushes do: new stacks are appended as they come; an update of a stack that is
/// not held is ignored, and one to 0 leaves the stack in the list.
void OnRecvItemInsertR(const kelm::List<ItemDataP>& items);
void OnRecvItemUpdateR(const kelm::List<ItemUpdateDataP>& updates);

void Clear();
void RegisterNotify();

} // namespace kelm::MngItemData
