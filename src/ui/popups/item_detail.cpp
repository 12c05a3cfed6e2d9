#include "ui/popups/item_detail.h"

#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

class ItemDetailPopup : public PagedPopup, public SharedInstance<ItemDetailPopup> {
public:
    void Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list) {
        m_list = std::move(list);
        Show();
        SetPageCount(m_list.size());
        SetDisp(mst);
    }

private:
    void Paging(int offset) override {
        SetDisp(
            Neighbour(m_list, offset, [&](const Ptr<ItemMst>& item) { return item->ItemId == m_itemId; }));
    }

    void SetDisp(const Ptr<ItemMst>& mst) {
        m_itemId = mst->ItemId;
        m_itemIconUI->SetDisp(mst);
        m_nameLabelUI->SetText(mst->ItemName);
        m_detailLabelUI->SetText(mst->ItemDetail);
        m_haveCountUI->SetText(MngItemData::GetAmount(m_itemId));
    }

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI, m_haveCountUI;
    u32 m_itemId = 0;
    PtrList<ItemMst> m_list;
    KELM_MORE_FIELDS(PagedPopup, m_itemIconUI, m_nameLabelUI, m_detailLabelUI, m_haveCountUI)
};
KELM_COMPONENT(ItemDetailPopup)

void ItemDetailUI::Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list) {
    if (mst) ItemDetailPopup::Instance()->Open(mst, std::move(list));
}

void ItemDetailUI::Open(u64 itemId, PtrList<ItemMst> list) {
    Open(ItemTable::FindAtItemId(static_cast<u32>(itemId)), std::move(list));
}
void ItemDetailUI::OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list) {
    Open(item->Mst(), std::move(list));
}
void ItemDetailUI::OpenFromIItemData(const Ptr<RewardItemData>& item) {
    Open(item->Mst());
}

} // namespace kelm
