#pragma once

#include "core/selectable_list.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/record.h"

namespace kelm {

/// An item that may be taken into a live, as a cell of a list: the `ItemElement` piece.
class ItemElementUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ItemData>> {
public:
    void SetDisp(const Ptr<ItemData>& item) override;
    void UpdateDisp() override;
    /// The choice, shared with the screen that edits it; its items show as ticked from the next display on.
    void SetSelectedItemList(Ptr<const SelectableList<Ptr<ItemData>>> items) {
        m_selectedItemList = std::move(items);
    }

    /// The list shows no limit on a cell, so this does nothing.
    void SetMaxCount(int) {}

    /// The cell's button.
    void mReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }
    /// Its icon, released or held.
    void mReleasedOrHoldItemIconUI(Action<> onTapped) { m_itemIconUI->mReleasedOrHold(std::move(onTapped)); }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_haveCountUI, m_detailLabelUI;
    Ref<SceneObject> m_offIconUI, m_onIconUI;
    Ptr<ItemData> m_data;
    /// Empty until set: nothing is ticked.
    Ptr<const SelectableList<Ptr<ItemData>>> m_selectedItemList;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_itemIconUI, m_nameLabelUI, m_haveCountUI,
                     m_detailLabelUI, m_offIconUI, m_onIconUI)
};

} // namespace kelm
