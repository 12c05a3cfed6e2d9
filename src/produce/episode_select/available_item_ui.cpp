/*
 * Shows a quest's items in a popup, as a grid sorted by item id. Opening keeps the quest, wires
 * the list's callback and rebuilds the cells from a list padded with null items. A tap or hold
 * then travels from the cell's icon button through the list to the popup, which opens the item's
 * detail along with the real items.
 */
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
        m_mst = item;
        UpdateDisp();
    }
    void UpdateDisp() override {
        // A null item hides only the icon; the cell itself stays and keeps its place in the row.
        m_itemIconUI->SetActive(bool(m_mst));
        if (m_mst) m_itemIconUI->SetDisp(m_mst);
    }
    UIButtonEvent& Button() const { return *m_itemIconUI->BaseUI(); }

private:
    Ref<UIItemIcon> m_itemIconUI;
    Ptr<ItemMst> m_mst;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemIconUI)
};
KELM_COMPONENT(AvailableItemElemUI)

/// The rows of item slots.
class AvailableItemScrollUI : public MultilineScrollUI<AvailableItemElemUI> {};

class AvailableItemListUI
    : public UISimpleScrollBase<AvailableItemElemUI, Ptr<ItemMst>, AvailableItemScrollUI> {
public:
    Action<Ptr<ItemMst>> mReleasedOrHold;

private:
    void OnInitializedItem(const Ref<AvailableItemElemUI>& cell, int, const Ptr<ItemMst>& item) override {
        // The item is captured by value, but the list's callback is read at the press, so it may
        // be set or replaced after the cells are made.
        cell->Button().mReleasedOrHold = Weak(this, [this, item] {
            if (mReleasedOrHold) mReleasedOrHold(item);
        });
    }
    void OnDestroy() override { mReleasedOrHold = {}; }
};
KELM_COMPONENT(AvailableItemListUI)
KELM_COMPONENT(AvailableItemUI)

void AvailableItemUI::Init() {
    // Both OnCreate and Open come here; whichever is first makes the icons, and the flag stops a
    // second set.
    if (std::exchange(m_isInit, true)) return;
    m_itemIconUIContainer.Instantiate(m_availableItemListUI->Lines());
}

void AvailableItemUI::Open(const Ptr<QuestData>& quest) {
    if (!quest) return;
    Init();
    m_questData = quest;
    Show();
    RegisterEvent();
    UpdateDisp();
}

void AvailableItemUI::RegisterEvent() {
    m_availableItemListUI->mReleasedOrHold = Weak(this, [this](const Ptr<ItemMst>& item) {
        ItemDetailUI::Open(item, ToList(NotNull(m_dispItemMstList)));
    });
}

void AvailableItemUI::UpdateDisp() {
    m_dispItemMstList = OrderBy(m_questData->ItemList(), &ItemMst::ItemId);
    // Decided before the padding, which adds entries that are no items. With five to a row, seven
    // items become ten entries.
    m_emptyLabelUI->SetActive(m_dispItemMstList.empty());
    FillEmpty(m_dispItemMstList, m_availableItemListUI->Lines());
    m_availableItemListUI->ClearAndCreate(m_dispItemMstList);
}

} // namespace kelm::episode_select
