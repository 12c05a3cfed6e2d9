/*
 * Fills the two rows that picture a deck by position: icons for its cards, and frames for the
 * under positions that have none. A deck is reduced to its list of cards, and the index in that
 * list is the index of the cell and of the position, so a gap must stay in the list as an empty
 * entry.
 */
#include "ui/cards/card_rows.h"

#include "userdata/decks/deck_data.h"

namespace kelm {

KELM_COMPONENT(CardIconUIList)
KELM_COMPONENT(UnderCardBaseUIList)

void CardIconUIList::SetDisp(const Ptr<MainDeckData>& deck) {
    SetDisp(deck->CardList());
}

void CardIconUIList::SetDisp(const PtrList<CardData>& cards) {
    Fill([&](const Ref<UICardIcon>& icon, int i) {
        const Ptr<CardData> card = ElementAtOrDefault(cards, i);
        icon->SetActive(static_cast<bool>(card));
        if (card) icon->SetDispFromDeck(card);
        // Empty positions are reported too, with a null card.
        Report(icon, PositionTypeExt::FromIndex(i), card);
    });
}

void CardIconUIList::SetColliderEnabled(POSITION_TYPE position, bool enabled) {
    Cells()[ToIndex(position)]->SetColliderEnabled(enabled);
}

void CardIconUIList::SetBestPositionActive(bool isActive) {
    for (const Ref<UICardIcon>& icon : Cells()) icon->SetBestPositionActive(isActive);
}

void CardIconUIList::SetIsBestPositionMatch() {
    int index = 0;
    for (const Ref<UICardIcon>& icon : Cells())
        icon->SetIsBestPositionMatch(PositionTypeExt::FromIndex(index++));
}

void UnderCardBaseUIList::SetDisp(const Ptr<MainDeckData>& deck) {
    SetDisp(deck->UnderCardList());
}

void UnderCardBaseUIList::SetDisp(const PtrList<CardData>& cards) {
    m_list = cards;
    Fill([&](const Ref<UIButtonEvent>& frame, int i) {
        // The reverse of the icons: with valid cards at indexes 0 and 2 of five, frames 1, 3 and 4
        // show. A card that is present but not valid counts as empty.
        frame->SetActive(!IsValid(ElementAtOrDefault(m_list, i)));
        frame->mReleased = Weak(this, [this, i] { mReleased(PositionTypeExt::FromIndex(i)); });
    });
}

void UnderCardBaseUIList::SetColliderEnabled(POSITION_TYPE position, bool enabled) {
    Cells()[ToIndex(position)]->SetColliderEnabled(enabled);
}

} // namespace kelm
