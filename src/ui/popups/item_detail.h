#pragma once

#include "base/action.h"
#include "userdata/record.h"

namespace kelm {

class ItemData;
class RewardItemData;
struct ItemMst;

/// The shared popup of an item: what it is for, and how many the player has. It pages through `list`, and
/// does not open for an unknown item. `onUpdate` is the caller's, kept while the popup lives; nothing that
/// the popup does changes the player's items, so it never needs to call it.
namespace ItemDetailUI {

void Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list = {}, Action<> onUpdate = {});
/// A reward's id; one that names no item, with a warning, opens nothing.
void Open(u64 itemId, PtrList<ItemMst> list = {}, Action<> onUpdate = {});
void OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list = {}, Action<> onUpdate = {});
void OpenFromIItemData(const Ptr<RewardItemData>& item, Action<> onUpdate = {});
/// Draws the shown item again, with the amount that the player has now.
void UpdateDisp();

} // namespace ItemDetailUI

} // namespace kelm
