/*
 * Shows one reward through whichever of three child icons suits its kind, and wires that icon to
 * open the matching detail popup. The overloads make the child icons ready through `Init`, then
 * pass the picture, amount and handler to `ShowCard`, `SetCard` or `ShowItem`; costumes are
 * handled in place. The setters for greying, colliders and the long-press indicator go to all the
 * child icons, hidden ones included, so they also affect a kind shown later.
 */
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

void UIRewardIcon::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The card and item icons are used unchecked from here on, so a layout must have both. Only
    // the costume icon may be absent.
    if (!m_cardIconUI) m_cardIconUI = GetComponentInChildren<UICardIconSimple>();
    if (!m_itemIconUI) m_itemIconUI = GetComponentInChildren<UIItemIcon>();
    if (!m_costumeIconUI) m_costumeIconUI = GetComponentInChildren<UICostumeIcon>();
}

void UIRewardIcon::SetDisp(const Ref<SceneNode>& caller, const Ptr<RewardData>& data) {
    Init();
    // Hiding everything first means that a kind without a case below, or a costume in a layout
    // without a costume icon, leaves nothing on show instead of the previous reward.
    ShowOnly(nullptr);
    // The handlers of the reward shown before; the released ones are the caller's.
    m_cardIconUI->mHold = m_cardIconUI->mReleasedOrHold = nullptr;
    m_itemIconUI->mHold({});
    // A currency installs no handler of its own, so without this an earlier item's would stay and
    // could open its popup once the collider is enabled again.
    m_itemIconUI->mReleasedOrHold({});
    if (const Ref<UICostumeIcon> costume = m_costumeIconUI) {
        costume->mHold({});
        costume->mReleasedOrHold({});
    }
    switch (data->RewardType()) {
    case REWARD_TYPE::CARD:
        // The handler keeps the reward alive and reads its card and fixed-position flag when the
        // popup opens, not now.
        return ShowCard(data->CardData(), data->CardData()->IsNew(), [data, caller] {
            CardDetailUI::OpenFromRewardCard(data->CardData(), data->IsPositionFix(), caller);
        });
    case REWARD_TYPE::ITEM:
        m_itemIconUI->SetDisp(data);
        // With the flag set, an amount of 5 is passed on and 1 becomes 0, which hides the label.
        // With it unset, both become 0.
        return ShowItem(m_isDispItemCount && data->Amount() > 1 ? data->Amount() : 0,
                        [id = data->RewardId()] { ItemDetailUI::Open(id); });
    case REWARD_TYPE::CURRENCY:
        m_itemIconUI->SetDisp(data);
        // Here an amount of 1 is shown too. The empty action makes `ShowItem` turn the collider
        // off.
        ShowItem(data->Amount(), {});
        return;
    case REWARD_TYPE::COSTUME: {
        const Ref<UICostumeIcon> costume = m_costumeIconUI;
        if (!costume) return;
        // This has to come before the icon's `SetDisp`, which switches its button off for an
        // unknown costume; activating the icon afterwards would bring it back.
        ShowOnly(costume);
        costume->SetDisp(data);
        costume->SetColliderEnabled(true);
        costume->mReleasedOrHold([data] { CostumeDetailUI::OpenFromRewardData(data); });
        return;
    }
    default: return;
    }
}

void UIRewardIcon::SetDisp(const Ref<SceneNode>& caller, const Ptr<CardData>& data) {
    Init();
    // The costume icon keeps its state.
    m_itemIconUI->SetActive(false);
    m_cardIconUI->SetActive(true);
    SetCard(data, data->IsNew(), [=] { CardDetailUI::OpenFromCardData(data, {}, caller); });
}

void UIRewardIcon::SetDisp(const Ref<SceneNode>& caller, const Ptr<RewardCardData>& data) {
    Init();
    // The "new" mark follows the reward's own flag, not the one on the card.
    ShowCard(data->CardData(), data->IsNew(),
             [=] { CardDetailUI::OpenFromCardData(data->CardData(), {}, caller); });
}

void UIRewardIcon::SetDisp(const Ptr<ItemData>& data) {
    Init();
    m_itemIconUI->SetDisp(data);
    // The 0 hides the amount, so a caller that wants a number must call `SetCount` after this, not
    // before.
    ShowItem(0, [data] { ItemDetailUI::OpenFromItemData(data); });
}
void UIRewardIcon::SetDisp(const Ptr<RewardItemData>& data) {
    Init();
    m_itemIconUI->SetDisp(data);
    ShowItem(0, [data] { ItemDetailUI::OpenFromIItemData(data); });
}
void UIRewardIcon::SetDisp(const Ptr<CurrencyData>& data) {
    Init();
    m_itemIconUI->SetDisp(data);
    ShowItem(data->Amount(), {});
}

void UIRewardIcon::SetCount(u32 count) {
    Init();
    m_itemIconUI->SetCount(count);
}

// The item icon also sets its long-press indicator when greyed or ungreyed, so a call to
// `SetIsLongPressIndicator` has to follow this one to hold.
void UIRewardIcon::SetGrayOut(bool isGrayOut) {
    Init();
    m_cardIconUI->SetGrayOut(isGrayOut);
    m_itemIconUI->SetGrayOut(isGrayOut);
    if (const Ref<UICostumeIcon> costume = m_costumeIconUI) costume->SetGrayOut(isGrayOut);
}

void UIRewardIcon::SetIsLongPressIndicator(bool takesPart) {
    Init();
    m_cardIconUI->SetIsLongPressIndicator(takesPart);
    m_itemIconUI->SetIsLongPressIndicator(takesPart);
    if (const Ref<UICostumeIcon> costume = m_costumeIconUI) costume->SetIsLongPressIndicator(takesPart);
}

void UIRewardIcon::SetColliderEnabled(bool enabled) {
    Init();
    m_cardIconUI->SetColliderEnabled(enabled);
    m_itemIconUI->SetColliderEnabled(enabled);
    if (const Ref<UICostumeIcon> costume = m_costumeIconUI) costume->SetColliderEnabled(enabled);
}

void UIRewardIcon::ShowOnly(const Ref<SceneNode>& icon) {
    // Null matches no child icon and so hides them all.
    m_cardIconUI->SetActive(m_cardIconUI == icon);
    m_itemIconUI->SetActive(m_itemIconUI == icon);
    if (const Ref<UICostumeIcon> costume = m_costumeIconUI) costume->SetActive(costume == icon);
}

void UIRewardIcon::ShowCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen) {
    ShowOnly(m_cardIconUI);
    SetCard(card, isNew, std::move(onOpen));
}

void UIRewardIcon::SetCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen) {
    m_cardIconUI->SetDisp(card, isNew);
    // The argument is ignored because a simple icon passes null; `onOpen` already holds what it
    // needs. `mReleased` and `mHold` are left as the caller set them.
    m_cardIconUI->mReleasedOrHold = [onOpen](const Ptr<CardData>&) { onOpen(); };
}

// A currency takes no taps and keeps whatever handler it has.
void UIRewardIcon::ShowItem(u32 count, Action<> onOpen) {
    ShowOnly(m_itemIconUI);
    m_itemIconUI->SetCount(count);
    // Tested before the move below, after which `onOpen` could no longer be relied on to tell
    // whether a handler was given.
    m_itemIconUI->SetColliderEnabled(static_cast<bool>(onOpen));
    if (onOpen) m_itemIconUI->mReleasedOrHold(std::move(onOpen));
}

} // namespace kelm
