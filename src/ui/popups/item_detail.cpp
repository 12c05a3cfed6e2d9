/*
 * Shows an item's icon, texts and held amount in the shared popup, and pages through a list. The
 * Open variants turn an id or a record into a master row and meet in OpenInstance. m_itemMst is
 * the item on show: SetDisp sets it, and Paging and UpdateDisp start from it.
 */
#include "ui/popups/item_detail.h"

#include "base/log.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

KELM_COMPONENT(ItemDetailUI)

void ItemDetailUI::OpenInstance(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Ptr<ItemData> item,
                                Action<> onUpdate) {
    const Ref<ItemDetailUI> popup = Instance();
    // Tested before any field changes, so a failed opening leaves a popup that is already showing
    // as it was.
    if (!mst || !popup) return;
    popup->m_itemMstList = std::move(list);
    popup->m_itemData = std::move(item);
    popup->m_onUpdate = std::move(onUpdate);
    popup->Show();
    // The stored list is counted, since `list` itself has been moved from.
    popup->SetPageCount(popup->m_itemMstList.size());
    popup->SetDisp(mst);
}

void ItemDetailUI::Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Action<> onUpdate) {
    OpenInstance(mst, std::move(list), {}, std::move(onUpdate));
}

void ItemDetailUI::Open(u64 itemId, PtrList<ItemMst> list, Action<> onUpdate) {
    // An id past the item ids' range names no item; cut to 32 bits it would name another.
    const Ptr<ItemMst> mst =
        std::in_range<u32>(itemId) ? ItemTable::FindAtItemId(static_cast<u32>(itemId)) : nullptr;
    // Covers an id out of range as well as one without a row; OpenInstance then stops at the null
    // row.
    if (!mst) Log::Warning("no item {} to show", itemId);
    Open(mst, std::move(list), std::move(onUpdate));
}

void ItemDetailUI::OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list, Action<> onUpdate) {
    OpenInstance(item->Mst(), std::move(list), item, std::move(onUpdate));
}

void ItemDetailUI::OpenFromIItemData(const Ptr<IItemData>& item, Action<> onUpdate) {
    Open(item->Mst(), {}, std::move(onUpdate));
}

void ItemDetailUI::UpdateDisp() {
    // m_itemMst is null until the first opening, when there is nothing to redraw.
    if (const Ref<ItemDetailUI> popup = Instance(); popup && popup->m_itemMst)
        popup->SetDisp(popup->m_itemMst);
}

void ItemDetailUI::Paging(int offset) {
    // Matched by id, so the list may hold a different object for the same item.
    const u32 shownId = m_itemMst->ItemId();
    SetDisp(Neighbour(m_itemMstList, offset,
                      [&](const Ptr<ItemMst>& item) { return item->ItemId() == shownId; }));
}

void ItemDetailUI::SetDisp(const Ptr<ItemMst>& mst) {
    m_itemMst = mst;
    m_itemIconUI->SetDisp(mst);
    m_nameLabelUI->SetText(mst->ItemName());
    m_detailLabelUI->SetText(mst->ItemDetail());
    // The amount is read on each draw, which is what lets UpdateDisp bring it up to date.
    m_haveCountUI->SetText(MngItemData::GetAmount(mst->ItemId()));
}

} // namespace kelm
