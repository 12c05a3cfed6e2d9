#include "ui/icons/reward_icon.h"

#include "master/texts/enum_string.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/item_detail.h"
#include "userdata/items/currency_data.h"
#include "userdata/items/item_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm {

KELM_COMPONENT(UIRewardIcon)

void RewardDataExt::OpenRewardDetailUI(const Ptr<RewardData>& data, const Ref<SceneNode>& caller,
                                       const PtrList<CardData>& cardList, const PtrList<ItemMst>& itemList) {
    switch (data->RewardType()) {
    case REWARD_TYPE::CARD: return CardDetailUI::OpenFromCardData(data->CardData(), cardList, caller);
    case REWARD_TYPE::ITEM: return ItemDetailUI::Open(data->RewardId(), itemList);
    case REWARD_TYPE::COSTUME: return CostumeDetailUI::OpenFromRewardData(data);
    default: return;
    }
}

void RewardDataExt::OpenRewardDetailUI(const Ptr<ShopGoodsData>& goods, const Ref<SceneNode>& caller,
                                       const PtrList<CardData>& cardList, const PtrList<ItemMst>& itemList) {
    OpenRewardDetailUI(goods->RewardData(), caller, cardList, itemList);
}

void UIRewardIcon::SetDisp(const Ptr<RewardData>& data, const Ref<SceneNode>& caller) {
    const Action<> open = [=] { RewardDataExt::OpenRewardDetailUI(data, caller); };
    ShowOnly(nullptr);
    // The handlers of the reward shown before; the released ones are the caller's.
    m_cardIconUI->mHold = m_cardIconUI->mReleasedOrHold = nullptr;
    m_itemIconUI->mHold = m_itemIconUI->mReleasedOrHold = nullptr;
    m_costumeIconUI->mHold = m_costumeIconUI->mReleasedOrHold = nullptr;
    switch (data->RewardType()) {
    case REWARD_TYPE::CARD: return ShowCard(data->CardData(), data->CardData()->IsNew(), open);
    case REWARD_TYPE::ITEM:
        return ShowItem(data->Id(), m_isDispItemCount && data->Amount() > 1 ? data->Amount() : 0);
    case REWARD_TYPE::CURRENCY: return ShowCurrency(data->SpriteName(), data->Amount());
    case REWARD_TYPE::COSTUME:
        ShowOnly(m_costumeIconUI);
        m_costumeIconUI->SetDisp(data);
        m_costumeIconUI->SetColliderEnabled(true);
        m_costumeIconUI->mReleasedOrHold = open;
        return;
    default: return ShowOnly(nullptr);
    }
}

void UIRewardIcon::SetDisp(const Ptr<CardData>& data, const Ref<SceneNode>& caller) {
    // The costume icon keeps its state.
    m_itemIconUI->SetActive(false);
    m_cardIconUI->SetActive(true);
    SetCard(data, data->IsNew(), [=] { CardDetailUI::OpenFromCardData(data, {}, caller); });
}

void UIRewardIcon::SetDisp(const Ptr<RewardCardData>& data, const Ref<SceneNode>& caller) {
    ShowCard(data->CardData(), data->IsNew(), [=] { CardDetailUI::OpenFromRewardCard(data, caller); });
}

void UIRewardIcon::SetDisp(const Ptr<ItemData>& data) {
    ShowItem(data->ItemId(), 0);
}
void UIRewardIcon::SetDisp(const Ptr<RewardItemData>& data) {
    ShowItem(data->ItemId(), 0);
}
void UIRewardIcon::SetDisp(const Ptr<CurrencyData>& data) {
    ShowCurrency(ToIconSpriteName(data->CurrencyType()), data->Amount());
}

void UIRewardIcon::SetCount(u32 count) {
    m_itemIconUI->SetCount(count);
}

void UIRewardIcon::SetGrayOut(bool isGrayOut) {
    m_cardIconUI->SetGrayOut(isGrayOut);
    m_itemIconUI->SetGrayOut(isGrayOut);
    m_costumeIconUI->SetGrayOut(isGrayOut);
}

void UIRewardIcon::SetIsLongPressIndicator(bool takesPart) {
    for (const auto& button : GetComponentsInChildren<UIButtonEvent>(true))
        button->SetIsLongPressIndicator(takesPart);
}

void UIRewardIcon::SetColliderEnabled(bool enabled) {
    for (const auto& button : GetComponentsInChildren<UIButtonEvent>(true))
        button->SetColliderEnabled(enabled);
}

void UIRewardIcon::ShowOnly(const Ref<SceneNode>& icon) {
    for (const Ref<SceneNode>& child : List<Ref<SceneNode>>{m_cardIconUI, m_itemIconUI, m_costumeIconUI})
        child->SetActive(child == icon);
}

void UIRewardIcon::ShowCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen) {
    ShowOnly(m_cardIconUI);
    SetCard(card, isNew, std::move(onOpen));
}

void UIRewardIcon::SetCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen) {
    m_cardIconUI->SetDisp(card, isNew);
    m_cardIconUI->mReleasedOrHold = [onOpen](const Ptr<CardData>&) { onOpen(); };
}

void UIRewardIcon::ShowItem(u32 itemId, u32 count) {
    ShowOnly(m_itemIconUI);
    m_itemIconUI->SetDisp(itemId);
    m_itemIconUI->SetCount(count);
    m_itemIconUI->SetColliderEnabled(true);
    m_itemIconUI->mReleasedOrHold = [itemId] { ItemDetailUI::Open(itemId); };
}

void UIRewardIcon::ShowCurrency(string_view spriteName, u32 amount) {
    ShowOnly(m_itemIconUI);
    m_itemIconUI->SetDisp(spriteName);
    m_itemIconUI->SetCount(amount);
    m_itemIconUI->SetColliderEnabled(false);
    m_itemIconUI->mReleasedOrHold = nullptr;
}

} // namespace kelm
