#pragma once

#include "base/event.h"
#include "ui/cards/widget_row.h"
#include "ui/icons/card_icon.h"

namespace kelm {

class MainDeckData;

/// The icons of a deck's five positions, centre first: the `CardIconRow` piece, or any object with five
/// `CardIcon`s below it. An empty position is hidden.
class CardIconUIList : public KeptCellsRow<IconRow<UICardIcon, POSITION_TYPE, Ptr<CardData>>> {
public:
    void SetDisp(const Ptr<MainDeckData>& deck);
    void SetDisp(const PtrList<CardData>& cards);
    /// For rivals and other `IUICardIconData`; reports nothing.
    template <class Data>
    void SetDispSimple(const PtrList<Data>& cards) {
        Fill([&](const Ref<UICardIcon>& icon, int i) {
            const Ptr<Data> card = ElementAtOrDefault(cards, i);
            icon->SetActive(static_cast<bool>(card));
            if (card) icon->SetDispFromDeck(*card);
        });
    }

    void SetColliderEnabled(POSITION_TYPE position, bool enabled);
    void SetBestPositionActive(bool isActive);
    /// Lights the mark of each card that stands in its best position.
    void SetIsBestPositionMatch();
};

/// The frames of a deck's empty under positions: the `CardSlotRow` piece, or any object whose five buttons
/// below it (hidden ones included) stand for the positions, centre first.
class UnderCardBaseUIList : public KeptCellsRow<WidgetRow<UIButtonEvent>> {
public:
    /// A frame tapped, with its position.
    Event<POSITION_TYPE> mReleased;

    void SetDisp(const Ptr<MainDeckData>& deck);
    void SetDisp(const PtrList<CardData>& cards);
    void SetColliderEnabled(POSITION_TYPE position, bool enabled);

protected:
    /// A destroyed row lets go of its conditions and its listener.
    void OnDestroy() override {
        KeptCellsRow::OnDestroy();
        mReleased.Clear();
    }

private:
    /// The under cards shown, by position index.
    PtrList<CardData> m_list;
};

} // namespace kelm
