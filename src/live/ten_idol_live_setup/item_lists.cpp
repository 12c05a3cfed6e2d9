/*
 * Draws the ten card places and the costume parts of the set-up screen. Each list finds its cells
 * once, then walks the cells rather than the data, so a short list leaves empty frames and a long
 * one is cut off. Every pass binds the cells' handlers anew, and a tap travels from the cell
 * through the list's own action to the screen.
 */
#include "live/ten_idol_live_setup/item_lists.h"

#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::ten_idol_live_setup {

namespace {

/// The cells below `list`, in child order, hidden ones included; found on the first call.
template <class Cell>
void Collect(const CachableBehaviour& list, List<Ref<Cell>>& cells, bool& isInit) {
    // The flag is set even when no cell is found, so cells added later are never picked up.
    if (std::exchange(isInit, true)) return;
    cells = list.GetComponentsInChildren<Cell>(true);
}

} // namespace

KELM_COMPONENT(CardItemUI)
KELM_COMPONENT(CardItemUIList)
KELM_COMPONENT(CostumeItemUI)
KELM_COMPONENT(CostumeItemUIList)

void CardItemUI::SetDisp(const Ptr<CardData>& card) {
    const bool isValid = IsValid(card);
    m_unsetBaseUI->SetActive(!isValid);
    m_cardIconUI->SetActive(isValid);
    if (isValid) m_cardIconUI->SetDisp(card);
}

void CardItemUIList::Init() {
    Collect(*this, m_cardItemUIList, m_isInit);
}

void CardItemUIList::SetDisp(const PtrList<CardData>& cards) {
    Init();
    for (int i = 0; i < m_cardItemUIList.Count(); ++i) {
        const Ref<CardItemUI>& cell = m_cardItemUIList[i];
        const Ptr<CardData> card = ElementAtOrDefault(cards, i);
        // The handlers capture this pass's card by value, so they must be replaced along with the
        // picture; otherwise a tap would report the card shown before.
        cell->mReleasedUnsetBaseUI(Weak(this, [this, i, card] { mReleased(i, card); }));
        cell->mReleasedCardIconUI(Weak(this, [this, i, card](const Ptr<CardData>&) { mReleased(i, card); }));
        cell->mHoldCardIconUI(Weak(this, [this, card](const Ptr<CardData>&) { mHold(card); }));
        cell->SetDisp(card);
    }
}

void CardItemUIList::OnDestroy() {
    mReleased = nullptr;
    mHold = nullptr;
}

void CostumeItemUI::SetDisp(const Ptr<CostumeData>& costume) {
    const bool isValid = IsValid(costume);
    m_unsetBaseUI->SetActive(!isValid);
    m_costumeIconUI->SetActive(isValid);
    if (isValid) m_costumeIconUI->SetDisp(costume);
}

void CostumeItemUIList::Init() {
    Collect(*this, m_costumeItemUIList, m_isInit);
}

void CostumeItemUIList::SetDisp(const Ptr<CardData>& card) {
    SetDisp(card ? card->CostumeList() : INVALID_COSTUME_LIST);
}

/// Body, head, face and back, in cell order.
void CostumeItemUIList::SetDisp(const PtrList<CostumeData>& costumes) {
    Init();
    for (int i = 0; i < m_costumeItemUIList.Count(); ++i) {
        const Ptr<CostumeData> costume = ElementAtOrDefault(costumes, i);
        // The enum value is the cell index plus one: cell 0 gives 1 and cell 3 gives 4, so the
        // child order must match the enum.
        const auto type = static_cast<COSTUME_TYPE>(i + 1);
        m_costumeItemUIList[i]->mReleasedOrHold(
            Weak(this, [this, type, costume] { mReleasedOrHold(type, costume); }));
        m_costumeItemUIList[i]->SetDisp(costume);
    }
}

void CostumeItemUIList::OnDestroy() {
    mReleasedOrHold = nullptr;
}

} // namespace kelm::ten_idol_live_setup
