#include "produce/episode_select/available_item_ui.h"

#include "master/items/item.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/item_detail.h"
#include "userdata/quests/quest_data.h"

namespace kelm::episode_select {

/// An item, or an empty slot.
class AvailableItemElemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ItemMst>> {
public:
    void SetDisp(const Ptr<ItemMst>& item) override {
        m_data = item;
        m_itemIconUI->SetActive(bool(item));
        if (item) m_itemIconUI->SetDisp(item);
    }
    void UpdateDisp() override { SetDisp(m_data); }
    UIButtonEvent& Button() const { return *m_itemIconUI->BaseUI(); }

private:
    Ref<UIItemIcon> m_itemIconUI;
    Ptr<ItemMst> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemIconUI)
};
KELM_COMPONENT(AvailableItemElemUI)

class AvailableItemListUI : public UISimpleScrollBase<AvailableItemElemUI, Ptr<ItemMst>> {
    void OnInitializedItem(const Ref<AvailableItemElemUI>& cell, int, const Ptr<ItemMst>& item) override {
        cell->Button().mReleasedOrHold =
            Weak(this, [this, item] { ItemDetailUI::Open(item, ToList(NotNull(Items()))); });
    }
};
KELM_COMPONENT(AvailableItemListUI)
KELM_COMPONENT(AvailableItemUI)

void AvailableItemUI::Open(const QuestData& quest) {
    Show();
    PtrList<ItemMst> items = OrderBy(quest.ItemList(), &ItemMst::ItemId);
    m_emptyLabelUI->SetActive(items.empty());
    m_availableItemListUI->ClearAndCreate(FillEmpty(items, m_availableItemListUI->Lines()));
}

} // namespace kelm::episode_select
