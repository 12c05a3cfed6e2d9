/*
 * Fills a simple and a full card icon, from a card or from plain display data. `BindButton` ties
 * the button to a function that supplies the card for the callbacks, while `ShowFace` draws the
 * part that both icons share. The deck variants run the ordinary display first and then hide what
 * a deck does not show, so that order matters.
 */
#include "ui/icons/card_icon.h"

#include "core/names/common_atlas.h"
#include "master/cards/rarity.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "userdata/decks/deck_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_COMPONENT(UICardIconSimple)
KELM_COMPONENT(UICardIcon)

void CardIconBase::BindButton(Func<Ptr<CardData>()> card) {
    // The icon's own callbacks are looked up when the button asks for them, so a screen may set or
    // replace them after the binding.
    m_baseUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    m_baseUI->mReleased = Weak(this, [this, card] { mReleased(card()); });
    m_baseUI->mHold = Weak(this, [this, card] { mHold(card()); });
    m_baseUI->mReleasedOrHold = Weak(this, [this, card] { mReleasedOrHold(card()); });
}

void CardIconBase::OnDestroy() {
    // Lets go of whatever the callbacks have captured.
    mCanRelease = Func<bool()>{};
    mReleased = mHold = mReleasedOrHold = {};
}

namespace {

Ptr<CardData> NoCard() {
    return nullptr;
}

} // namespace

void CardIconBase::ShowFace(const IUICardIconData& data) {
    const RARITY rarity = ToPlaneRarity(data.Rarity());
    const PARAM_TYPE paramType = data.ParamType();
    m_backFrameUI->SetSpriteName(GetBackFrameSpriteName(rarity, paramType));
    m_charaIconUI->SetSpriteName(data.SpriteName());
    m_frontFrameUI->SetSpriteName(GetFrontFrameSpriteName(rarity));
    m_paramIconUI->SetSpriteName(ToSmallIconSpriteName(paramType));
}

void UICardIconSimple::SetDisp(const Ptr<CardData>& data) {
    // The null test is needed here because `IsNew` is evaluated before the other overload can make
    // its own check.
    SetDisp(data, data && data->IsNew());
}

void UICardIconSimple::SetDisp(const Ptr<RewardCardData>& data) {
    SetDisp(data->CardData(), data->IsNew());
}

void UICardIconSimple::SetDisp(const Ptr<CardData>& data, bool isNew) {
    if (!data) return;
    // The callbacks of this icon receive a null card, even though a card is shown.
    BindButton(NoCard);
    ShowFace(*data);
    if (m_newIconUI) m_newIconUI->SetActive(isNew);
}

void UICardIconSimple::SetGrayOut(bool isGrayOut) {
    ApplyGrayOut(isGrayOut);
    m_baseUI->SetIsLongPressIndicator(!isGrayOut);
}

void UICardIcon::OnCreate() {
    // Bound to the member, not to one card, so a press reports whichever card was stored last and
    // a new card needs no new binding.
    BindButton(Weak(this, [this] { return m_data; }));
    m_bestPositionBaseUI->SetActive(false);
    m_bestPositionMatchUI->SetActive(false);
}

void UICardIcon::SetDisp(const Ptr<CardData>& data) {
    // Stored before the null check: with null the old picture stays, but a press now reports no
    // card and no position matches.
    m_data = data;
    if (!data) return;
    for (const Ref<SceneObject>& mark : {m_newIconUI, m_deckRibbonUI, m_underRibbonUI, m_expeditionRibbonUI,
                                         m_keyIconUI, m_supportCardIconUI})
        mark->SetActive(true);
    // The icon may last have shown data without a level, so the level parts are switched on again.
    SetLevelActive(true);
    ShowFace(*data);
    m_newIconUI->SetActive(data->IsNew());
    ShowRibbons(*data);
    ShowValue(m_cardSortType, data->GetParam(m_cardSortType));
    m_keyIconUI->SetActive(data->IsLock());
    m_supportCardIconUI->SetActive(data->IsSupportCard());
    m_bestPositionIconUI->SetSpriteNameAndSnap(ToMatchIconSpriteName(data->BestPositionType()));
}

void UICardIcon::SetDisp(const IUICardIconData& data) {
    // Not the player's card: a tap tells of no card, from now on.
    BindButton(NoCard);
    ShowFace(data);
    HideNewsAndRibbons();
    m_keyIconUI->SetActive(false);
    m_supportCardIconUI->SetActive(false);
    // Level 0 hides the level parts. Their sprite and text come from `ShowValue`, which this
    // overload does not call.
    SetLevelActive(data.Level() != 0);
}

void UICardIcon::SetDispFromDeck(const Ptr<CardData>& data) {
    SetDisp(data);
    // This has to follow `SetDisp`, which sets these marks from the card.
    HideNewsAndRibbons();
    SetLevelActive(true);
}

void UICardIcon::SetDispFromDeck(const IUICardIconData& data) {
    SetDisp(data);
    SetLevelActive(false);
}

void UICardIcon::SetLevelActive(bool isActive) {
    m_levelBaseUI->SetSpriteName(CommonAtlas::fade);
    m_levelBaseUI->SetActive(isActive);
    m_levelTitleUI->SetActive(isActive);
    m_levelLabelUI->SetActive(isActive);
}

void UICardIcon::SetBestPositionActive(bool isActive) {
    m_bestPositionBaseUI->SetActive(isActive);
}

void UICardIcon::SetIsBestPositionMatch(POSITION_TYPE position) {
    // Compares with the stored card, so `SetDisp` has to come first.
    m_bestPositionMatchUI->SetActive(m_data && m_data->BestPositionType() == position);
}

void UICardIcon::ShowRibbons(const CardData& card) {
    // With a deck list, only its decks count; without one, the card answers for itself.
    m_deckRibbonUI->SetActive(m_deckList ? IDeckDataExt::IsAnyDeckMain(*m_deckList, card)
                                         : card.IsAnyDeckMain());
    m_underRibbonUI->SetActive(m_deckList ? IDeckDataExt::IsAnyDeckUnder(*m_deckList, card)
                                          : card.IsAnyDeckUnder());
    m_expeditionRibbonUI->SetActive(card.IsExpedition());
}

void UICardIcon::HideNewsAndRibbons() {
    // The lock and support marks are not in this list, so a card shown from a deck keeps them.
    for (const Ref<SceneObject>& mark : {m_newIconUI, m_deckRibbonUI, m_underRibbonUI, m_expeditionRibbonUI})
        mark->SetActive(false);
}

void UICardIcon::ShowValue(CardSortType type, u32 value) {
    m_levelTitleUI->SetSpriteNameAndSnap(ToTextSpriteName(type));
    m_levelLabelUI->SetText(value);
    // The edge is read after the title's sprite is set, since another word can move it: a title
    // ending at 30 puts the label at 34.
    m_levelLabelUI->SetLocalPositionX(m_levelTitleUI->GetLocalRight() + 4);
}

} // namespace kelm
