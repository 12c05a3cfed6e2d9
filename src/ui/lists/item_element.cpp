/*
 * Draws an item in a list cell and ticks it when the shared choice holds the item's id.
 */
#include "ui/lists/item_element.h"

#include "platform/widgets/label.h"
#include "userdata/items/item_data.h"

namespace kelm {

KELM_COMPONENT(ItemElementUI)

void ItemElementUI::SetDisp(const Ptr<ItemData>& item) {
    m_data = item;
    UpdateDisp();
}

void ItemElementUI::UpdateDisp() {
    // A refresh of the whole list reaches hidden cells too, and those may never have been given an
    // item.
    if (!m_data) return;
    m_itemIconUI->SetDisp(m_data);
    m_nameLabelUI->SetText(m_data->ItemName());
    m_haveCountUI->SetText(m_data->Amount());
    m_detailLabelUI->SetText(m_data->BuffDetail());
    const bool isSelected =
        m_selectedItemList && static_cast<bool>(FindAtId(m_selectedItemList->Items(), m_data->ItemId()));
    m_onIconUI->SetActive(isSelected);
    m_offIconUI->SetActive(!isSelected);
}

} // namespace kelm
