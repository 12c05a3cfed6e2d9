/*
 * Fills the cells of the costume shop's grid and passes taps on them to the grid's owner. A cell
 * keeps the offer it was last given and redraws itself from that, graying out what cannot be
 * bought. The list hooks up the icon, detail and buy button of a cell, and their handlers look up
 * the offer and the owner's action at the moment of the tap.
 */
#include "shop/costume_buy/costume_list_ui.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/costume_icon.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::costume_buy {

void ShopCostumeItemUI::SetDisp(const Ptr<ShopCostumeData>& data) {
    m_data = data;
    UpdateDisp();
}

void ShopCostumeItemUI::UpdateDisp() {
    // Without an offer the widgets keep what they last showed.
    if (!m_data) return;
    const ShopCostumeData& offer = *m_data;
    const bool isOwned = offer.CannotBuy();
    m_haveIconUI->SetActive(isOwned);
    m_buyButtonUI->SetGrayOut(isOwned);
    m_costumeIconUI->SetDisp(m_data);
    m_costumeIconUI->SetGrayOut(isOwned);
    m_nameLabelUI->SetText(offer.GoodsName());
    m_currencyIconUI->SetSpriteName(ToSmallIconSpriteName(offer.ConsumeType()));
    m_priceLabelUI->SetText(offer.Price());
    // An owned costume never gets a red price. Otherwise a price of 500 with 300 in hand is red,
    // and with exactly 500 it is black.
    const bool isShort = !isOwned && MngCurrencyData::GetAmount(offer.ConsumeType()) < offer.Price();
    SetColorType(m_priceLabelUI, isShort ? UI_LABEL_COLOR_TYPE::RED : UI_LABEL_COLOR_TYPE::BLACK);
}

void ShopCostumeListUI::OnInitializedItem(const Ref<ShopCostumeItemUI>& cell, int,
                                          const Ptr<ShopCostumeData>&) {
    // The cell is bound anew as it recycles, so the actions read the offer it shows when tapped.
    const auto raise = [this, cell](Action<Ptr<ShopCostumeData>> ShopCostumeListUI::*action) {
        return Weak(this, [this, cell, action] {
            if (this->*action) (this->*action)(cell->Data());
        });
    };
    cell->CostumeIconUI()->mReleasedOrHold(raise(&ShopCostumeListUI::mReleasedOrHoldCostumeIconUI));
    cell->DetailButtonUI()->mReleased = raise(&ShopCostumeListUI::mReleasedDetailButtonUI);
    cell->BuyButtonUI()->mReleased = raise(&ShopCostumeListUI::mReleasedBuyButtonUI);
}

void ShopCostumeListUI::OnDestroy() {
    // Drops whatever the owner's actions captured; a later tap finds them empty and does nothing.
    mReleasedOrHoldCostumeIconUI = mReleasedDetailButtonUI = mReleasedBuyButtonUI = {};
}

KELM_COMPONENT(ShopCostumeItemUI)
KELM_COMPONENT(ShopCostumeListUI)

} // namespace kelm::costume_buy
