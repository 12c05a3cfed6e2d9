/*
 * Draws the cells of the card list's grid and sends their taps up to it. Each cell works from its
 * own copy of the grid's settings, and whether that copy has a list of tappable cards decides if
 * it behaves as in a tutorial. The remove button's event takes its own path beside the card
 * events.
 */
#include "cards/card_list/card_list_ui.h"
#include "ui/buttons/button_lock.h"

namespace kelm::card_list {

KELM_COMPONENT(CardItemUI)
KELM_COMPONENT(CardListUI)

void CardItemUI::OnCreateCell() {
    if (m_removeButtonUI) m_removeButtonUI->mReleased = Weak(this, [this] { mReleasedRemoveButtonUI(); });
    // This sets both the tap and the hold handler, so the hold handler below must be set after it
    // to replace the plain one.
    ForwardTaps(*m_cardIconUI);
    // A tutorial's grid shows no card's details.
    m_cardIconUI->mHold = Weak(this, [this](const Ptr<CardData>&) {
        if (!IsTutorial()) mHold(m_data);
    });
}

void CardItemUI::Show(const Ptr<CardData>& data) {
    const bool isRemoveEntry = IsInvalid(data);
    m_cardIconUI->SetActive(!isRemoveEntry);
    if (m_removeButtonUI) {
        m_removeButtonUI->SetActive(isRemoveEntry);
        SetLocked(m_removeButtonUI, IsTutorial());
    }
    if (isRemoveEntry) return;

    const bool isGrayOut = Contains(m_settings.cannotSelectedCardUniqIdList, data->UniqId()) ||
                           (m_settings.isGrayOut && m_settings.isGrayOut(data));
    m_cardIconUI->SetSortType(m_settings.cardSortType);
    m_cardIconUI->SetDeckList(m_settings.deckList);
    m_cardIconUI->SetDisp(data);
    m_cardIconUI->SetGrayOut(isGrayOut);
    m_cardIconUI->SetBestPositionActive(m_settings.isDispBestPositionIcon);
    m_cardIconUI->SetIsBestPositionMatch(m_settings.positionType);

    const bool isTutorial = IsTutorial();
    m_cardIconUI->SetIsLongPressIndicator(!isTutorial);
    m_cardIconUI->SetHoldSeType(isTutorial ? BUTTON_SE_TYPE::NONE : BUTTON_SE_TYPE::DECIDE_1);
    // Outside a tutorial each card takes taps. With the tappable list {42}, only the icon of card
    // 42 keeps its collider.
    m_cardIconUI->SetColliderEnabled(!isTutorial || CanTap());
}

bool CardItemUI::CanTap() const {
    return IsValid(m_data) && m_settings.canTapCardUniqIdList &&
           Contains(*m_settings.canTapCardUniqIdList, m_data->UniqId());
}

Vec3 CardItemUI::Pos() const {
    return m_cardIconUI->Position();
}

void CardListUI::OnInitializedItem(const Ref<CardItemUI>& cell, int index, const Ptr<CardData>& data) {
    CardGridBase::OnInitializedItem(cell, index, data);
    cell->mReleasedRemoveButtonUI = Weak(this, [this] { mReleasedRemoveButtonUI(); });
}

// Cells that are not active are skipped, since a recycled cell may still hold the card it showed
// before.
Ref<CardItemUI> CardListUI::GetCanTapCardItemUI() const {
    for (const Ref<CardItemUI>& cell : ItemList())
        if (cell->IsActiveSelf() && cell->CanTap()) return cell;
    return nullptr;
}

Vec3 CardListUI::GetCanTapCardItemUIGlobalPos() const {
    const Ref<CardItemUI> cell = GetCanTapCardItemUI();
    return cell ? cell->Pos() : Vec3(9999, 9999, 0);
}

} // namespace kelm::card_list
