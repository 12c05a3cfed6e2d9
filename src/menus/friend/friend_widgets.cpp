/*
 * Draws the friend rows, the recycled list that holds them and the two-sprite tab button. A press
 * travels up from a row's button through its mReleased to the list's mReleasedItemUI, which adds
 * the entry bound to that cell. The changed entries travel down from list to cells, and both
 * levels keep them so that a cell bound later is greyed correctly.
 */
#include "menus/friend/friend_widgets.h"

#include "core/sequence.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_press.h"
#include "ui/buttons/gray_out.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"

namespace kelm::friends {

KELM_COMPONENT(FriendItemUI)
KELM_COMPONENT(FriendListUI)
KELM_COMPONENT(SimpleTabButtonUI)

namespace {

bool IsIn(const PtrList<FriendData>& changed, const FriendData& data) {
    // Compares user IDs, not pointers, so an entry loaded again as another object still matches.
    return Any(changed, [&](const Ptr<FriendData>& each) { return each->UserId() == data.UserId(); });
}

} // namespace

void FriendItemUI::OnDestroy() {
    mReleased = {};
    mReleasedOrHoldCardIconUI = {};
}

void FriendItemUI::SetDisp(const Ptr<FriendData>& data) {
    m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
    m_cardIconUI->mReleasedOrHold = Weak(this, [this](const Ptr<CardData>&) { mReleasedOrHoldCardIconUI(); });
    // Set before SetGrayOut below, which looks up m_data.
    m_data = data;
    const FriendData& other = *data;
    m_cardIconUI->SetDisp(other.CardData());
    m_titleIconUI->SetDisp(other.TitleMst(), other.FavoriteCharaId());
    m_nameLabelUI->SetText(other.Name());
    m_levelLabelUI->SetText(other.PlayerLevel());
    m_deckRankIconUI->SetSpriteName(ToIconSpriteName(other.DeckRank()));
    m_totalParamLabelUI->SetText(other.TotalParam());
    m_commentLabelUI->SetText(other.FreeCommentShrink());
    m_lastPlayLabelUI->SetText(other.LastPlayTimeText());
    // Judged again on each binding, as the cell may have greyed out its previous producer.
    SetGrayOut(m_changedList);
}

void FriendItemUI::UpdateDisp() {
    if (m_data) SetDisp(m_data);
}

void FriendItemUI::SetGrayOut(const PtrList<FriendData>& changed) {
    m_changedList = changed;
    // A cell without an entry is never greyed.
    kelm::SetGrayOut(m_grayOutBaseUI, m_data && IsIn(changed, *m_data));
}

void FriendListUI::SetGrayOut(PtrList<FriendData> changed) {
    m_changedList = std::move(changed);
    ForEach([this](const Ref<FriendItemUI>& cell) { cell->SetGrayOut(m_changedList); });
}

void FriendListUI::OnInitializedItem(const Ref<FriendItemUI>& cell, int, const Ptr<FriendData>& data) {
    // Replaced on every binding; a handler left from before would report the entry the cell used
    // to show.
    cell->mReleased = Weak(this, [this, data] { mReleasedItemUI(data); });
    cell->mReleasedOrHoldCardIconUI =
        Weak(this, [this, data] { mReleasedOrHoldCardIconUI(data->CardData()); });
    cell->SetGrayOut(m_changedList);
}

void FriendListUI::OnDestroy() {
    mReleasedItemUI = {};
    mReleasedOrHoldCardIconUI = {};
}

void SimpleTabButtonUI::Init() {
    // The flag, not the pointers, marks the search as done, since any of the three components may
    // be absent.
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_buttonUI = GetComponent<UIButtonEvent>();
    m_spriteUI = GetComponent<Sprite>();
    m_buttonPressUI = GetComponent<UIButtonPress>();
    if (m_buttonUI) m_buttonUI->mReleased = Weak(this, [this] { mReleased(); });
}

void SimpleTabButtonUI::SetIsSelected(bool isSelected) {
    Init();
    if (m_buttonPressUI) m_buttonPressUI->SetCanUpdate(!isSelected);
    if (m_spriteUI) m_spriteUI->SetSpriteName(isSelected ? m_selectedSpriteName : m_unselectedSpriteName);
}

} // namespace kelm::friends
