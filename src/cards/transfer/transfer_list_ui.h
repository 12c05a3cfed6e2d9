#pragma once

#include "cards/card_grid.h"
#include "ui/icons/card_icon.h"

namespace kelm::transfer {

/// What every cell of the grid shows alike.
struct GridSettings {
    CardSortType cardSortType = CardSortType::DATE_TIME;
    /// Numbered in the order picked.
    PtrList<CardData> selectedList;
    /// The base of a talent mix, whose chance of success each card shows; null for none.
    Ptr<CardData> talentMixBaseCardData;
};

/// One card of a grid from which several are picked, or a gap (null) that keeps the last row full.
class CardItemUI : public CardCellBase<GridSettings> {
    void OnCreateCell() override;
    void Show(const Ptr<CardData>& data) override;

    Ref<UICardIcon> m_cardIconUI;
    Ref<SceneObject> m_selectedFrameUI;
    Ref<Label> m_selectedNumbetUI;
    OptionalRef<Label> m_successRateUI;
    KELM_MORE_FIELDS(CardCellBase, m_cardIconUI, m_selectedFrameUI, m_selectedNumbetUI, m_successRateUI)
};

class CardScrollUI : public MultilineScrollUI<CardItemUI> {};
/// The grid of the transfer, and of the material picks of the mix, the training and the talent mix.
class CardListUI : public CardGridBase<CardItemUI, GridSettings, CardScrollUI> {
public:
    void SetSortType(CardSortType type) { Change(&GridSettings::cardSortType, type); }
    void SetSelectedList(PtrList<CardData> selected) {
        Change(&GridSettings::selectedList, std::move(selected));
    }
    void SetTalentMixBaseCardData(Ptr<CardData> base) {
        Change(&GridSettings::talentMixBaseCardData, std::move(base));
    }
};

} // namespace kelm::transfer
