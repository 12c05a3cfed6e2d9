#include "live/ten_idol_live_setup/item_lists.h"

#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::ten_idol_live_setup {

namespace {

/// Calls `fill(cell, index)` for each cell below `list`, in child order, hidden ones included.
template <class Cell, class F>
void Fill(const CachableBehaviour& list, F fill) {
    int index = 0;
    for (const Ref<Cell>& cell : list.GetComponentsInChildren<Cell>(true)) fill(cell, index++);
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
    if (isValid) m_cardIconUI->SetDispFromDeck(card);
}

void CardItemUIList::SetDisp(const PtrList<CardData>& cards) {
    Fill<CardItemUI>(*this, [&](const Ref<CardItemUI>& cell, int i) {
        const Ptr<CardData> card = ElementAtOrDefault(cards, i);
        const auto report = [this, i, card](const auto&...) { mReleased(i, card); };
        cell->m_unsetBaseUI->mReleased = Weak(this, report);
        cell->m_cardIconUI->mReleased = Weak(this, report);
        cell->m_cardIconUI->mHold = Weak(this, [this, card](const Ptr<CardData>&) { mHold(card); });
        cell->SetDisp(card);
    });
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

void CostumeItemUIList::SetDisp(const Ptr<CardData>& card) {
    SetDisp(card ? card->CostumeList() : PtrList<CostumeData>());
}

void CostumeItemUIList::SetDisp(const PtrList<CostumeData>& costumes) {
    Fill<CostumeItemUI>(*this, [&](const Ref<CostumeItemUI>& cell, int i) {
        const Ptr<CostumeData> costume = ElementAtOrDefault(costumes, i);
        const auto type = static_cast<COSTUME_TYPE>(i + 1);
        cell->m_costumeIconUI->mReleasedOrHold =
            Weak(this, [this, type, costume] { mReleasedOrHold(type, costume); });
        cell->SetDisp(costume);
    });
}

void CostumeItemUIList::OnDestroy() {
    mReleasedOrHold = nullptr;
}

} // namespace kelm::ten_idol_live_setup
