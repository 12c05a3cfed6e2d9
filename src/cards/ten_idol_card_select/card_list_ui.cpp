/*
 * Draws the grid from which cards are picked and passes its taps upwards, from icon to cell to
 * list to page. The selection is one shared list that the cells look themselves up in, so after a
 * change of picks the cells need showing again, not building again.
 */
#include "cards/ten_idol_card_select/card_list_ui.h"

#include "platform/widgets/label.h"
#include "userdata/cards/card_list.h"

namespace kelm::ten_idol_card_select {

KELM_COMPONENT(CardItemUI)
KELM_COMPONENT(CardListUI)

bool IsSameCard(const CardData& card, const CardData& other) {
    return card.UniqId() == other.UniqId();
}

bool IsSameChara(const CardData& card, const CardData& other) {
    // The card itself is ruled out first, so a picked card does not grey itself. Cards 1 and 2 of
    // the same idol give true, card 1 against itself false.
    return !IsSameCard(card, other) && card.CharaId() == other.CharaId();
}

// The taps raise the cell's events with the card that it shows when they come, so they are wired once.
void CardItemUI::OnCreateCell() {
    m_cardIconUI->mReleased = Weak(this, [this](const Ptr<CardData>&) { mReleased(m_data); });
    m_cardIconUI->mHold = Weak(this, [this](const Ptr<CardData>&) { mHold(m_data); });
}

void CardItemUI::OnDestroy() {
    mReleased = {};
    mHold = {};
}

void CardItemUI::UpdateDisp() {
    if (m_data) SetDisp(m_data);
}

void CardItemUI::SetDisp(const Ptr<CardData>& data) {
    m_data = data;
    SetIsValid(bool(data));
    // A gap has to leave here, as the lines below read the card's id.
    if (!data) return;

    // Stands in while no selection has been set, so the lookups below need no null check.
    const PtrList<CardData> noSelection;
    const PtrList<CardData>& selected = m_selectedList ? m_selectedList->Items() : noSelection;
    // The first pick has index 0 and shows 1; a negative index means not picked and switches the
    // frame off.
    const int index = FindIndexAtUniqId(selected, data->UniqId());
    m_selectedNumbetUI->SetText(std::to_string(index + 1));
    m_selectedFrameUI->SetActive(index >= 0);

    m_cardIconUI->SetSortType(m_cardSortType);
    m_cardIconUI->SetDisp(data);
    // Greyed, the icon takes neither taps nor long presses.
    m_cardIconUI->SetGrayOut(
        Any(selected, [&](const Ptr<CardData>& each) { return IsSameChara(*each, *data); }));
}

void CardListUI::SetSortType(CardSortType type) {
    m_cardSortType = type;
    // This merely stores the type in the cells; the icons take it up when a cell is next shown.
    for (const Ref<CardItemUI>& cell : ItemList()) cell->SetSortType(type);
}

void CardListUI::SetSelectedList(Ptr<const SelectedCardList> selectedList) {
    m_selectedList = std::move(selectedList);
    for (const Ref<CardItemUI>& cell : ItemList()) cell->SetSelectedList(m_selectedList);
}

void CardListUI::OnInitializedItem(const Ref<CardItemUI>& cell, int, const Ptr<CardData>&) {
    cell->SetSortType(m_cardSortType);
    cell->SetSelectedList(m_selectedList);
    // The list's own action is looked up at the tap, so a handler set after the cell was bound
    // still gets it.
    cell->mReleased = Weak(this, [this](const Ptr<CardData>& card) { mReleased(card); });
    cell->mHold = Weak(this, [this](const Ptr<CardData>& card) { mHold(card); });
}

void CardListUI::OnDestroy() {
    mReleased = {};
    mHold = {};
    UISimpleScrollBase::OnDestroy();
}

} // namespace kelm::ten_idol_card_select
