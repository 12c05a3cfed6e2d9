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
    if (data.m_isCard) {
        m_cardIconUI->SetDisp(data.m_cardData);
    } else if (data.m_isItem) {
        m_itemIconUI->SetDisp(data.m_itemData);
    }
}

int FabricSelection::UnitsOf(u32 itemId) const {
    return static_cast<int>(
        std::ranges::count_if(*items, [=](const Ptr<ItemData>& unit) { return unit->ItemId() == itemId; }));
}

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
    m_data = item;
    UpdateDisp();
}

void FabricItemElementUI::UpdateDisp() {
    if (!m_data || !m_selection.items) return;
    const int used = m_selection.UnitsOf(m_data->ItemId());
    m_itemIconUI->SetDisp(m_data);
    m_nameLabelUI->SetText(m_data->ItemName());
    m_haveCountUI->SetText(m_data->Amount());
    m_useCountUI->SetText(used);
    m_minusButtonUI->SetGrayOut(used == 0);
    m_plusButtonUI->SetGrayOut(std::cmp_greater_equal(used, m_data->Amount()) ||
                               m_selection.Count() >= m_selection.maxFabricCount);
}

void FabricItemListUI::SetSelectedList(const PtrList<CardData>& cards, const PtrList<ItemData>& items) {
    m_selection.cards = &cards;
    m_selection.items = &items;
    ForEach([&](const Ref<FabricItemElementUI>& row) { row->SetSelectedList(cards, items); });
}

void FabricItemListUI::SetMaxFabricCount(int count) {
    m_selection.maxFabricCount = count;
    ForEach([&](const Ref<FabricItemElementUI>& row) { row->SetMaxFabricCount(count); });
}

void FabricItemListUI::OnInitializedItem(const Ref<FabricItemElementUI>& cell, int,
                                         const Ptr<ItemData>& item) {
    cell->SetReleasedOrHoldItemIconUI(Weak(this, [this, item] { mReleasedOrHoldItemIconUI(item); }));
    cell->mPressedMinusButtonUI = Weak(this, [this, item] { mPressedMinusButtonUI(item); });
    cell->mPressedPlusButtonUI = Weak(this, [this, item] { mPressedPlusButtonUI(item); });
    if (m_selection.cards) cell->SetSelectedList(*m_selection.cards, *m_selection.items);
    cell->SetMaxFabricCount(m_selection.maxFabricCount);
}

void FabricItemListUI::OnDestroy() {
    mReleasedOrHoldItemIconUI = mPressedMinusButtonUI = mPressedPlusButtonUI = {};
}

} // namespace kelm::growth
