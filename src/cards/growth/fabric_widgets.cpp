/*
 * Draws material icons and the rows that choose item units, while the choice itself stays in lists
 * owned by the page. A press travels from the row's button through the callback bound in the list,
 * which adds the row's item, and out to the page. Rows hold pointers to the page's lists, so after
 * a change UpdateDisp recounts from them.
 */
#include "cards/growth/fabric_widgets.h"

#include "core/sequence.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/item_icon.h"
#include "userdata/items/item_data.h"

namespace kelm::growth {

KELM_COMPONENT(FabricIconUI)
KELM_COMPONENT(FabricItemElementUI)
KELM_COMPONENT(FabricItemListUI)

void FabricIconUI::SetDisp(const FabricIconUIData& data) {
    SetActive(data.m_isVald);
    m_cardIconUI->SetActive(data.m_isCard);
    m_itemIconUI->SetActive(data.m_isItem);
    // A card wins if both flags are set, matching no second draw for the item.
    if (data.m_isCard) {
        m_cardIconUI->SetDisp(data.m_cardData);
    } else if (data.m_isItem) {
        m_itemIconUI->SetDisp(data.m_itemData);
    }
}

// The lambdas look up the row's callbacks at press time, so handlers that the list assigns or
// replaces later still take effect without rewiring the buttons.
void FabricItemElementUI::OnCreateCell() {
    // A hold repeats, so that many units are chosen at once.
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding = Weak(this, [this] { mPressedMinusButtonUI(); });
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding = Weak(this, [this] { mPressedPlusButtonUI(); });
}

void FabricItemElementUI::OnDestroy() {
    mPressedMinusButtonUI = mPressedPlusButtonUI = {};
}

void FabricItemElementUI::SetReleasedOrHoldItemIconUI(Action<> onTapped) {
    m_itemIconUI->mReleasedOrHold(std::move(onTapped));
}

void FabricItemElementUI::SetDisp(const Ptr<ItemData>& item) {
    // Kept ahead of the early return, so that a later UpdateDisp can draw this item once the lists
    // are set.
    m_data = item;
    // A row bound before the page hands over its choice shows nothing until it does.
    if (!m_selectedCardList || !m_selectedItemList) return;
    // One entry stands for one unit: ids 7, 7, 9 give item 7 a count of 2.
    const auto used = std::ranges::count(*m_selectedItemList, item->ItemId(), &ItemData::ItemId);
    const size_t chosen = m_selectedCardList->size() + m_selectedItemList->size();
    m_itemIconUI->SetDisp(item);
    m_nameLabelUI->SetText(item->ItemName());
    m_haveCountUI->SetText(item->Amount());
    m_useCountUI->SetText(used);
    m_minusButtonUI->SetGrayOut(used == 0);
    // Either limit stops adding: with 2 of 5 units used but 10 materials chosen of 10, plus is
    // gray. Cards count towards that total too.
    m_plusButtonUI->SetGrayOut(std::cmp_greater_equal(used, item->Amount()) ||
                               std::cmp_greater_equal(chosen, m_maxFabricCount));
}

void FabricItemElementUI::UpdateDisp() {
    if (m_data) SetDisp(m_data);
}

void FabricItemListUI::SetSelectedList(const PtrList<CardData>& cards, const PtrList<ItemData>& items) {
    // Addresses are stored, so both lists must outlive this list and its rows.
    m_selectedCardList = &cards;
    m_selectedItemList = &items;
    ForEach([&](const Ref<FabricItemElementUI>& row) { row->SetSelectedList(cards, items); });
}

void FabricItemListUI::SetMaxFabricCount(int count) {
    m_maxFabricCount = count;
    ForEach([&](const Ref<FabricItemElementUI>& row) { row->SetMaxFabricCount(count); });
}

void FabricItemListUI::OnInitializedItem(const Ref<FabricItemElementUI>& cell, int,
                                         const Ptr<ItemData>& item) {
    // Each binding captures the item, so setting a cell up again replaces the callbacks that
    // carried its former one.
    cell->SetReleasedOrHoldItemIconUI(Weak(this, [this, item] { mReleasedOrHoldItemIconUI(item); }));
    cell->mPressedMinusButtonUI = Weak(this, [this, item] { mPressedMinusButtonUI(item); });
    cell->mPressedPlusButtonUI = Weak(this, [this, item] { mPressedPlusButtonUI(item); });
    if (m_selectedCardList && m_selectedItemList)
        cell->SetSelectedList(*m_selectedCardList, *m_selectedItemList);
    cell->SetMaxFabricCount(m_maxFabricCount);
}

void FabricItemListUI::OnDestroy() {
    mReleasedOrHoldItemIconUI = mPressedMinusButtonUI = mPressedPlusButtonUI = {};
}

} // namespace kelm::growth
