#include "ui/icons/card_icon.h"

#include "master/cards/rarity.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "userdata/decks/deck_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_COMPONENT(UICardIconSimple)
KELM_COMPONENT(UICardIcon)

void CardIconBase::OnCreate() {
    m_baseUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    m_baseUI->mReleased = Weak(this, [this] { mReleased(m_data); });
    m_baseUI->mHold = Weak(this, [this] { mHold(m_data); });
    m_baseUI->mReleasedOrHold = Weak(this, [this] { mReleasedOrHold(m_data); });
}

void CardIconBase::ShowFace(const IUICardIconData& data) {
    const RARITY rarity = ToPlaneRarity(data.Rarity());
    const PARAM_TYPE paramType = data.ParamType();
    m_charaIconUI->SetSpriteName(data.SpriteName());
    if (m_frameKind == std::pair(rarity, paramType)) return;
    m_frameKind = {rarity, paramType};
    m_backFrameUI->SetSpriteName(GetBackFrameSpriteName(rarity, paramType));
    m_frontFrameUI->SetSpriteName(GetFrontFrameSpriteName(rarity));
    m_paramIconUI->SetSpriteName(ToSmallIconSpriteName(paramType));
    m_unknownBaseUI->SetActive(rarity == RARITY::NONE);
}

void UICardIconSimple::SetDisp(const Ptr<CardData>& data) {
    SetDisp(data, data && data->IsNew());
}

void UICardIconSimple::SetDisp(const Ptr<RewardCardData>& data) {
    SetDisp(data->CardData(), data->IsNew());
}

void UICardIconSimple::SetDisp(const Ptr<CardData>& data, bool isNew) {
    if (!data) return;
    m_data = data;
    ShowFace(*data);
    m_newIconUI->SetActive(isNew);
}

void CardIconBase::ApplyGrayOut(bool isGrayOut) {
    if (m_isGrayOut == isGrayOut) return;
    m_isGrayOut = isGrayOut;
    m_baseUI->SetGrayOut(isGrayOut);
}

void UICardIconSimple::SetGrayOut(bool isGrayOut) {
    ApplyGrayOut(isGrayOut);
    m_baseUI->SetIsLongPressIndicator(!isGrayOut);
}

void UICardIcon::SetDisp(const Ptr<CardData>& data) {
    m_data = data;
    if (!data) return;
    ShowFace(*data);
    ShowRibbons(*data);
    ShowValue(m_cardSortType, data->GetParam(m_cardSortType));
    SetLevelActive(true);
    m_newIconUI->SetActive(data->IsNew());
    m_keyIconUI->SetActive(data->IsLock());
    m_supportCardIconUI->SetActive(data->IsSupportCard());
    if (const POSITION_TYPE best = data->BestPositionType(); m_bestPositionIconType != best) {
        m_bestPositionIconType = best;
        m_bestPositionIconUI->SetSpriteName(ToMatchIconSpriteName(best));
    }
}

void UICardIcon::SetDisp(const IUICardIconData& data) {
    m_data = nullptr;
    ShowFace(data);
    ShowValue(CardSortType::LEVEL, data.Level());
    SetLevelActive(data.Level() != 0);
    HideNewsAndRibbons();
    m_keyIconUI->SetActive(false);
    m_supportCardIconUI->SetActive(false);
}

void UICardIcon::SetDispFromDeck(const Ptr<CardData>& data) {
    SetDisp(data);
    HideNewsAndRibbons();
}

void UICardIcon::SetDispFromDeck(const IUICardIconData& data) {
    SetDisp(data);
    SetLevelActive(false);
}

void UICardIcon::SetIsBestPositionMatch(POSITION_TYPE position) {
    // Against the mark as shown, which costs the card's best position once a bind.
    m_bestPositionMatchUI->SetActive(m_data && m_bestPositionIconType == position);
}

void UICardIcon::ShowRibbons(const CardData& card) {
    m_deckRibbonUI->SetActive(m_deckList ? IDeckDataExt::IsAnyDeckMain(*m_deckList, card)
                                         : card.IsAnyDeckMain());
    m_underRibbonUI->SetActive(m_deckList ? IDeckDataExt::IsAnyDeckUnder(*m_deckList, card)
                                          : card.IsAnyDeckUnder());
    m_expeditionRibbonUI->SetActive(card.IsExpedition());
}

void UICardIcon::HideNewsAndRibbons() {
    for (const auto& mark : {m_newIconUI, m_deckRibbonUI, m_underRibbonUI, m_expeditionRibbonUI})
        mark->SetActive(false);
}

void UICardIcon::ShowValue(CardSortType type, u32 value) {
    if (m_valueTitleType != type) {
        m_valueTitleType = type;
        m_levelTitleUI->SetSpriteNameAndSnap(ToTextSpriteName(type));
    }
    m_levelLabelUI->SetText(value);
    m_levelLabelUI->SetLocalPositionX(m_levelTitleUI->GetLocalRight() + 4);
}

} // namespace kelm
