#pragma once

#include "cards/card_grid.h"
#include "core/enums/position_type.h"
#include "ui/icons/card_icon.h"

namespace kelm::card_list {

/// What every cell of the grid shows alike. The grid keeps one copy and hands it to each cell.
struct GridSettings {
    CardSortType cardSortType = CardSortType::DATE_TIME;
    optional<PtrList<IDeckData>> deckList;
    List<u64> cannotSelectedCardUniqIdList;
    /// Set only in a tutorial: the cards that take taps.
    optional<List<u64>> canTapCardUniqIdList;
    bool isDispBestPositionIcon = false;
    POSITION_TYPE positionType = POSITION_TYPE::NONE;
    Func<bool(const Ptr<CardData>&)> isGrayOut;
};

/// One card of the grid, or the entry that takes the card out of its slot (`CardData::DUMMY()`), or a gap
/// (null) that keeps the last row full.
class CardItemUI : public CardCellBase<GridSettings> {
public:
    Action<> mReleasedRemoveButtonUI;

    bool IsTutorial() const { return m_settings.canTapCardUniqIdList.has_value(); }
    /// In a tutorial, whether this cell's card is the one to tap.
    bool CanTap() const;
    /// Of the card icon, in world space.
    Vec3 Pos() const;

private:
    void OnCreateCell() override;
    void Show(const Ptr<CardData>& data) override;

    Ref<UICardIcon> m_cardIconUI;
    OptionalRef<UIButtonEvent> m_removeButtonUI;
    KELM_MORE_FIELDS(CardCellBase, m_cardIconUI, m_removeButtonUI)
};

class CardScrollUI : public MultilineScrollUI<CardItemUI> {};
/// The grid of the card list, recycled row by row.
class CardListUI : public CardGridBase<CardItemUI, GridSettings, CardScrollUI> {
public:
    Action<> mReleasedRemoveButtonUI;

    void SetSortType(CardSortType type) { Change(&GridSettings::cardSortType, type); }
    void SetDeckList(optional<PtrList<IDeckData>> decks) {
        Change(&GridSettings::deckList, std::move(decks));
    }
    void SetCannotSelectedCardUniqIdList(kelm::List<u64> ids) {
        Change(&GridSettings::cannotSelectedCardUniqIdList, std::move(ids));
    }
    void SetCanTapCardUniqIdList(optional<kelm::List<u64>> ids) {
        Change(&GridSettings::canTapCardUniqIdList, std::move(ids));
    }
    void SetIsDispBestPositionIcon(bool isDisp) { Change(&GridSettings::isDispBestPositionIcon, isDisp); }
    void SetPositionType(POSITION_TYPE type) { Change(&GridSettings::positionType, type); }
    void SetIsGrayOut(Func<bool(const Ptr<CardData>&)> test) {
        Change(&GridSettings::isGrayOut, std::move(test));
    }

    /// The first cell whose card takes taps in a tutorial, or null.
    Ref<CardItemUI> GetCanTapCardItemUI() const;
    /// Its icon's place, or far off screen when there is none.
    Vec3 GetCanTapCardItemUIGlobalPos() const;

protected:
    void OnInitializedItem(const Ref<CardItemUI>& cell, int index, const Ptr<CardData>& data) override;
};

} // namespace kelm::card_list
