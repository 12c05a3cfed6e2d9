#pragma once

#include "userdata/record.h"

namespace kelm {

class ItemData;
class RewardItemData;
struct ItemMst;

/// The shared popup of an item: what it is for, and how many the player has. It pages through `list`, and
/// does not open for an unknown item.
namespace ItemDetailUI {

void Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list = {});
void Open(u64 itemId, PtrList<ItemMst> list = {});
void OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list = {});
void OpenFromIItemData(const Ptr<RewardItemData>& item);

} // namespace ItemDetailUI

} // namespace kelm
