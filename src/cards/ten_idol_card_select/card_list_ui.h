#pragma once

#include "cards/card_grid.h"
#include "ui/icons/card_icon.h"

namespace kelm::ten_idol_card_select {

/// What every cell of the grid shows alike.
struct GridSettings {
    CardSortType cardSortType = CardSortType::DATE_TIME;
    /// In the order picked, which is the order of the idols in the live.
    PtrList<CardData> selectedList;
};

/// One card of the grid, numbered once picked, and greyed out while another card of her idol is.
class CardItemUI : public CardCellBase<GridSettings> {
    void OnCreate() override;
    void Show(const Ptr<CardData>& data) override;

    Ref<UICardIcon> m_cardIconUI;
    Ref<SceneObject> m_selectedFrameUI;
    Ref<Label> m_selectedNumbetUI;
    KELM_FIELDS(m_cardIconUI, m_selectedFrameUI, m_selectedNumbetUI)
};

class CardListUI : public CardGridBase<CardItemUI, GridSettings> {
public:
    void SetSortType(CardSortType type) { Change(&GridSettings::cardSortType, type); }
    void SetSelectedList(PtrList<CardData> selected) {
        Change(&GridSettings::selectedList, std::move(selected));
    }
};

/// Whether `card` is picked already, or another card of her idol is.
bool IsSameCard(const CardData& card, const CardData& other);
bool IsSameChara(const CardData& card, const CardData& other);

} // namespace kelm::ten_idol_card_select
