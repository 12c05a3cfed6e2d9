#pragma once

#include "core/selectable_list.h"
#include "ui/icons/card_icon.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/cards/card_data.h"

namespace kelm::ten_idol_card_select {

/// The page's picks, in the order picked, which is the order of the idols in the live. The page and every
/// cell share the one list.
using SelectedCardList = SelectableList<Ptr<CardData>>;

/// One card of the grid, numbered once picked, and greyed out while another card of her idol is. A cell
/// without a card is hidden: it keeps the last row full.
class CardItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CardData>> {
public:
    Action<Ptr<CardData>> mReleased, mHold;

    void UpdateDisp() override;
    void SetDisp(const Ptr<CardData>& data) override;
    /// Which value the icon shows under the card.
    void SetSortType(CardSortType type) { m_cardSortType = type; }
    /// Read at every showing, so a change shows at the next `UpdateDisp`.
    void SetSelectedList(Ptr<const SelectedCardList> selectedList) {
        m_selectedList = std::move(selectedList);
    }
    const Ptr<CardData>& Data() const { return m_data; }

private:
    void OnCreateCell() override;
    void OnDestroy() override;

    Ref<UICardIcon> m_cardIconUI;
    Ref<SceneObject> m_selectedFrameUI;
    Ref<Label> m_selectedNumbetUI;
    Ptr<CardData> m_data;
    Ptr<const SelectedCardList> m_selectedList;
    CardSortType m_cardSortType = CardSortType::DATE_TIME;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_cardIconUI, m_selectedFrameUI, m_selectedNumbetUI)
};

class CardScrollUI : public MultilineScrollUI<CardItemUI> {};
/// The grid. Its sort type and selection hold for the cells there are and for those bound later.
class CardListUI : public UISimpleScrollBase<CardItemUI, Ptr<CardData>, CardScrollUI> {
public:
    Action<Ptr<CardData>> mReleased, mHold;

    void SetSortType(CardSortType type);
    void SetSelectedList(Ptr<const SelectedCardList> selectedList);

protected:
    void OnInitializedItem(const Ref<CardItemUI>& cell, int index, const Ptr<CardData>& data) override;
    void OnDestroy() override;

private:
    CardSortType m_cardSortType = CardSortType::DATE_TIME;
    Ptr<const SelectedCardList> m_selectedList;
};

/// Whether `card` is picked already, or another card of her idol is.
bool IsSameCard(const CardData& card, const CardData& other);
bool IsSameChara(const CardData& card, const CardData& other);

} // namespace kelm::ten_idol_card_select
