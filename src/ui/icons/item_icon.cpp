/*
 * Shows an item, reward or currency by reducing it to a sprite name, which the `string_view`
 * overload draws. The amount is separate state: no `SetDisp` of the icon touches it, so a reused
 * icon keeps its old number until `SetCount`. The slot class swaps between an empty frame and such
 * an icon.
 */
#include "ui/icons/item_icon.h"

#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/gray_out.h"
#include "userdata/items/currency_data.h"
#include "userdata/items/item_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_COMPONENT(UIItemIcon)
KELM_COMPONENT(ItemIconWithBaseUI)

void UIItemIcon::Init() {
    // The setters run this too, so an amount set before `OnCreate` is not hidden again by it.
    if (std::exchange(m_isInit, true)) return;
    m_countUI->SetActive(false);
    m_countUI->SafeGetComponent<UIGrayOut>();
}

void UIItemIcon::SetDisp(string_view spriteName) {
    Init();
    m_iconUI->SetSpriteNameAndSnap(spriteName);
}
void UIItemIcon::SetDisp(u32 itemId) {
    SetDisp(ItemTable::FindAtItemId(itemId));
}
void UIItemIcon::SetDisp(const Ptr<ItemMst>& mst) {
    SetDisp(OrEmpty(mst).SpriteName());
}
void UIItemIcon::SetDisp(const Ptr<IItemData>& data) {
    SetDisp(data->Mst());
}
void UIItemIcon::SetDisp(const Ptr<RewardData>& data) {
    SetDisp(data->SpriteName());
}
void UIItemIcon::SetDisp(CURRENCY_TYPE type) {
    SetDisp(ToIconSpriteName(type));
}
void UIItemIcon::SetDisp(const Ptr<CurrencyData>& data) {
    SetDisp(data->CurrencyType());
}

void UIItemIcon::SetCount(u32 count) {
    Init();
    m_countUI->SetActive(count != 0);
    m_countUI->SetText(SYSTEM_TEXT_ID::COMMON_MULTI, count);
    m_countUI->SetFontSize(20);
}

void UIItemIcon::SetGrayOut(bool isGrayOut) {
    Init();
    m_baseUI->SetGrayOut(isGrayOut);
    // Overrides an earlier `SetIsLongPressIndicator`: ungreying puts the icon back into the
    // indicator even if the caller had taken it out.
    SetIsLongPressIndicator(!isGrayOut);
}

void ItemIconWithBaseUI::SetDisp(const Ptr<ItemData>& data) {
    const bool isFilled = IsValid(data);
    m_emptyBaseUI->SetActive(!isFilled);
    m_itemBaseUI->SetActive(isFilled);
    // An empty slot skips this, since the icon's overload dereferences its argument.
    if (isFilled) m_itemIconUI->SetDisp(data);
}

} // namespace kelm
