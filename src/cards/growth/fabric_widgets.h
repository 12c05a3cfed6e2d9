#pragma once

#include "ui/lists/simple_scroll.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class ItemData;
class Label;
class UIButtonEvent;
class UICardIcon;
class UIItemIcon;

namespace growth {

/// What one slot of a confirmation shows: a card, an item unit, or nothing.
struct FabricIconUIData {
    FabricIconUIData() = default;
    FabricIconUIData(Ptr<CardData> card, Ptr<ItemData> item)
        : m_isVald(card || item), m_cardData(std::move(card)), m_itemData(std::move(item)),
          m_isCard(bool(m_cardData)), m_isItem(bool(m_itemData)) {}
    explicit FabricIconUIData(Ptr<CardData> card) : FabricIconUIData(std::move(card), nullptr) {}
    explicit FabricIconUIData(Ptr<ItemData> item) : FabricIconUIData(nullptr, std::move(item)) {}

    bool m_isVald = false;
    Ptr<CardData> m_cardData;
    Ptr<ItemData> m_itemData;
    bool m_isCard = false;
    bool m_isItem = false;
};

/// One material in a confirmation; hidden when it shows nothing.
class FabricIconUI : public CachableBehaviour {
public:
    void SetDisp(const FabricIconUIData& data);

private:
    Ref<UICardIcon> m_cardIconUI;
    Ref<UIItemIcon> m_itemIconUI;
    KELM_FIELDS(m_cardIconUI, m_itemIconUI)
};

/// A material item with the units owned and chosen, and buttons to choose one more or one fewer. Holding a
/// button repeats it, each time through the page's rules.
class FabricItemElementUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ItemData>> {
public:
    Action<> mPressedMinusButtonUI, mPressedPlusButtonUI;

    void SetReleasedOrHoldItemIconUI(Action<> onTapped);
    /// Keeps the lists themselves, which the page changes and the row reads.
    void SetSelectedList(const PtrList<CardData>& cards, const PtrList<ItemData>& items) {
        m_selectedCardList = &cards;
        m_selectedItemList = &items;
    }
    void SetMaxFabricCount(int count) { m_maxFabricCount = count; }
    void SetDisp(const Ptr<ItemData>& item) override;
    void UpdateDisp() override;

private:
    void OnCreateCell() override;
    void OnDestroy() override;

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_haveCountUI, m_useCountUI;
    Ref<UIButtonEvent> m_minusButtonUI, m_plusButtonUI;
    Ptr<ItemData> m_data;
    /// The owning page's choice, read and never changed: cards, and item units one entry each.
    const PtrList<CardData>* m_selectedCardList = nullptr;
    const PtrList<ItemData>* m_selectedItemList = nullptr;
    int m_maxFabricCount = 0;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemIconUI, m_nameLabelUI, m_haveCountUI, m_minusButtonUI,
                     m_useCountUI, m_plusButtonUI)
};

/// The scroll that the material items run on, with nothing of its own; the list gives it its cells.
class FabricItemScrollUI : public MultilineScrollUI<FabricItemElementUI> {};

/// The material items of a growth page.
class FabricItemListUI : public UISimpleScrollBase<FabricItemElementUI, Ptr<ItemData>, FabricItemScrollUI> {
public:
    Action<Ptr<ItemData>> mReleasedOrHoldItemIconUI, mPressedMinusButtonUI, mPressedPlusButtonUI;

    /// Each hands its value to every row at once, and to the rows made later.
    void SetSelectedList(const PtrList<CardData>& cards, const PtrList<ItemData>& items);
    void SetMaxFabricCount(int count);

protected:
    void OnInitializedItem(const Ref<FabricItemElementUI>& cell, int index,
                           const Ptr<ItemData>& item) override;
    void OnDestroy() override;

private:
    const PtrList<CardData>* m_selectedCardList = nullptr;
    const PtrList<ItemData>* m_selectedItemList = nullptr;
    int m_maxFabricCount = 0;
};

} // namespace growth
} // namespace kelm
