#include "ui/popups/item_detail.h"

#include "base/log.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

class ItemDetailPopup : public PagedPopup, public SharedInstance<ItemDetailPopup> {
public:
    void Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Ptr<ItemData> item, Action<> onUpdate) {
        m_list = std::move(list);
        m_itemData = std::move(item);
        m_onUpdate = std::move(onUpdate);
        Show();
        SetPageCount(m_list.size());
        SetDisp(mst);
    }

    void UpdateDisp() {
        if (m_itemMst) SetDisp(m_itemMst);
    }

private:
    void OnDestroy() override { m_onUpdate = {}; }

    void Paging(int offset) override {
        const u32 shownId = m_itemMst->ItemId;
        SetDisp(Neighbour(m_list, offset, [&](const Ptr<ItemMst>& item) { return item->ItemId == shownId; }));
    }

    void SetDisp(const Ptr<ItemMst>& mst) {
        m_itemMst = mst;
        m_itemIconUI->SetDisp(mst);
        m_nameLabelUI->SetText(mst->ItemName);
        m_detailLabelUI->SetText(mst->ItemDetail);
        m_haveCountUI->SetText(MngItemData::GetAmount(mst->ItemId));
    }

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI, m_haveCountUI;
    Ptr<ItemData> m_itemData;
    Ptr<ItemMst> m_itemMst;
    PtrList<ItemMst> m_list;
    Action<> m_onUpdate;
    KELM_MORE_FIELDS(PagedPopup, m_itemIconUI, m_nameLabelUI, m_detailLabelUI, m_haveCountUI)
};
KELM_COMPONENT(ItemDetailPopup)

namespace {

void OpenPopup(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Ptr<ItemData> item, Action<> onUpdate) {
    if (mst) ItemDetailPopup::Instance()->Open(mst, std::move(list), std::move(item), std::move(onUpdate));
}

} // namespace

void ItemDetailUI::Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Action<> onUpdate) {
    OpenPopup(mst, std::move(list), {}, std::move(onUpdate));
}

void ItemDetailUI::Open(u64 itemId, PtrList<ItemMst> list, Action<> onUpdate) {
    // An id past the item ids' range names no item; cut to 32 bits it would name another.
    const Ptr<ItemMst> mst =
        std::in_range<u32>(itemId) ? ItemTable::FindAtItemId(static_cast<u32>(itemId)) : nullptr;
    if (!mst) Log::Warning("no item {} to show", itemId);
    Open(mst, std::move(list), std::move(onUpdate));
}

void ItemDetailUI::OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list, Action<> onUpdate) {
    OpenPopup(item->Mst(), std::move(list), item, std::move(onUpdate));
}

void ItemDetailUI::OpenFromIItemData(const Ptr<RewardItemData>& item, Action<> onUpdate) {
    Open(item->Mst(), {}, std::move(onUpdate));
}

void ItemDetailUI::UpdateDisp() {
    if (const Ref<ItemDetailPopup> popup = ItemDetailPopup::Instance()) popup->UpdateDisp();
}

} // namespace kelm
