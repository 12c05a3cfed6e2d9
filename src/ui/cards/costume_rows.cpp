/*
 * Fills the rows and tables that show the costumes of cards: icons for the costumes there are, and
 * frames for the places without one. A table hands each card to the row of the same index, and a
 * row hands each costume to one cell. Taps travel the other way, with the row or the table adding
 * the costume type, the index or the card that the cell does not know. Frame rows and their table
 * look up their cells once and keep them, because filling a row hides some of them.
 */
#include "ui/cards/costume_rows.h"

#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/costume_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/decks/save_deck_data.h"

namespace kelm {

KELM_COMPONENT(UICostumeIconList)
KELM_COMPONENT(CostumeItemUI)
KELM_COMPONENT(CostumeBaseUIList)
KELM_COMPONENT(CostumeBaseUITable)
KELM_COMPONENT(CostumeItemUITable)

namespace {

/// What `collect` finds below `row`, on the first call; kept from then on.
template <class Cell, class Collect>
const List<Ref<Cell>>& CollectOnce(const SceneNode& row, List<Ref<Cell>>& list, bool& isInit,
                                   Collect collect) {
    // The flag and not an empty list marks the search as done, so a row in which nothing was found
    // is not searched again.
    if (!std::exchange(isInit, true)) list = collect(row);
    return list;
}

} // namespace

void UICostumeIconList::SetDisp(const Ptr<CardData>& card) {
    // A null card becomes an empty list, which hides all the icons.
    SetDisp(card ? card->CostumeList() : PtrList<CostumeData>());
}

void UICostumeIconList::SetDisp(const PtrList<CostumeData>& costumes) {
    int i = 0;
    for (const Ref<UICostumeIcon>& icon : Cells()) {
        // The index moves on here, before the continue below, so a gap in the list does not shift
        // the costumes after it.
        const Ptr<CostumeData> costume = ElementAtOrDefault(costumes, i++);
        icon->SetActive(bool(costume));
        if (!costume) continue;
        icon->SetDisp(costume);
        Report(icon, costume);
    }
}

void CostumeItemUI::SetDisp(const Ptr<IGetCostumeData>& data) {
    Fill([&](const Ref<UICostumeIcon>& icon, int i) {
        // Costume types start at 1 and cells at 0, so the first icon asks for type 1 and the third
        // for type 3. The icon's place therefore stands for the type, whatever the order in the
        // data.
        const Ptr<CostumeData> costume = GetCostumeDataIfNotNull(data, static_cast<COSTUME_TYPE>(i + 1));
        icon->SetActive(IsValid(costume));
        if (!IsValid(costume)) return;
        icon->SetDisp(costume);
        Report(icon, costume);
    });
}

List<Ref<UIButtonEvent>> CostumeBaseUIList::Cells() const {
    // The buttons that the layout switches on; a row first filled while its tab is still closed finds them
    // too.
    return CollectOnce(*this, m_uiList, m_isInit, ActiveCellsOf<UIButtonEvent>);
}

List<Ref<CostumeBaseUIList>> CostumeBaseUITable::Cells() const {
    return CollectOnce(*this, m_uiList, m_isInit, [](const SceneNode& row) {
        // Hidden rows are included, unlike the buttons inside a row: the index of a row is that of
        // its card, and leaving one out would shift the rest.
        return row.GetComponentsInChildren<CostumeBaseUIList>(true);
    });
}

void CostumeBaseUIList::SetDisp(const Ptr<CardData>& card) {
    SetDisp(card ? card->CostumeList() : PtrList<CostumeData>());
}

void CostumeBaseUIList::SetDisp(const PtrList<CostumeData>& costumes) {
    m_costumeList = costumes;
    Fill([&](const Ref<UIButtonEvent>& frame, int i) {
        // A frame shows where there is no valid costume. Index i is reported as type i + 1 below,
        // so the list must hold its costumes in the order of their types, with gaps kept as empty
        // entries.
        frame->SetActive(!IsValid(ElementAtOrDefault(m_costumeList, i)));
        frame->mReleased = Weak(this, [this, i] { mReleased(static_cast<COSTUME_TYPE>(i + 1)); });
    });
}

void CostumeBaseUIList::SetSpriteNameAll(string_view name) {
    for (const Ref<UIButtonEvent>& frame : Cells()) frame->SetSpriteName(name);
}

void CostumeItemUITable::SetDisp(const PtrList<CardData>& cards) {
    // A list of cards does not convert to a list of the interface, so its pointers are copied one
    // by one into a new list.
    SetDisp(PtrList<IGetCostumeData>(cards.begin(), cards.end()));
}
void CostumeItemUITable::SetDisp(const MainDeckData& deck) {
    SetDisp(deck.CardList());
}
void CostumeItemUITable::SetDisp(const SaveDeckData& deck) {
    const PtrList<DeckCostumeData>& list = deck.DeckCostumeList();
    SetDisp(PtrList<IGetCostumeData>(list.begin(), list.end()));
}

void CostumeItemUITable::SetDisp(const PtrList<IGetCostumeData>& list) {
    Fill([&](const Ref<CostumeItemUI>& row, int i) {
        // Rows past the end of the list get null, which hides their icons.
        row->SetDisp(ElementAtOrDefault(list, i));
        // Each row reports just a costume; the index added here tells the listener which card of
        // the list it belongs to.
        row->mReleased = Weak(this, [this, i](const Ptr<CostumeData>& costume) { mReleased(costume, i); });
        row->mHold = Weak(this, [this, i](const Ptr<CostumeData>& costume) { mHold(costume, i); });
        row->mReleasedOrHold =
            Weak(this, [this, i](const Ptr<CostumeData>& costume) { mReleasedOrHold(costume, i); });
    });
}

void CostumeBaseUITable::SetDisp(const Ptr<IDeckData>& deck) {
    SetDisp(deck->CardList());
}

void CostumeBaseUITable::SetDisp(const PtrList<CardData>& cards) {
    int i = 0;
    for (const Ref<CostumeBaseUIList>& row : Cells()) {
        const Ptr<CardData> card = ElementAtOrDefault(cards, i++);
        row->SetDisp(card);
        // A card that is present but not valid still goes to the row above, but its taps are not
        // passed on.
        Report(row, IsValid(card) ? card : nullptr);
    }
}

void CostumeBaseUITable::SetDisp(const PtrList<CoopCostumeData>& members) {
    int i = 0;
    for (const Ref<CostumeBaseUIList>& row : Cells()) {
        const Ptr<CoopCostumeData> member = ElementAtOrDefault(members, i++);
        row->SetDisp(member ? member->List() : PtrList<CostumeData>());
        Report(row, member && member->IsValid() ? member->CardData() : nullptr);
    }
}

// Runs on each fill, so that the handlers of a row follow the card now standing there.
void CostumeBaseUITable::Report(const Ref<CostumeBaseUIList>& row, const Ptr<CardData>& card) {
    if (!card) {
        // A position that lost its card must not report the card that stood there before.
        row->mReleased = {};
        return;
    }
    // Asks the table's own condition at the time of the tap, so one that is set after the rows are
    // filled still counts.
    row->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    row->mReleased = Weak(this, [this, card](COSTUME_TYPE type) { mReleased(type, card); });
}

} // namespace kelm
