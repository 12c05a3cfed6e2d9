#pragma once

#include "core/enums/costume_type.h"
#include "ui/cards/widget_row.h"
#include "ui/icons/costume_icon.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class CoopCostumeData;
class IDeckData;
class IGetCostumeData;
class MainDeckData;
class SaveDeckData;

/// The icons of what a card wears: body, head, face, back. The `CostumeIconRow` piece. Each icon keeps its
/// own release check; icon i stands for costume i.
class UICostumeIconList : public ShownCellsRow<IconRowOn<CellRow, UICostumeIcon, Ptr<CostumeData>>> {
public:
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const PtrList<CostumeData>& costumes);
};

/// One card's costumes in a table of a deck or a room: icon i shows the costume of kind i + 1, a worn one
/// only, and takes taps by the row's gate.
class CostumeItemUI : public ShownCellsRow<IconRow<UICostumeIcon, Ptr<CostumeData>>> {
public:
    /// None wears nothing.
    void SetDisp(const Ptr<IGetCostumeData>& data);
};

/// The frames of the parts that a card leaves bare: the `CostumeSlotRow` piece, which lies under the icons.
class CostumeBaseUIList : public WidgetRow<UIButtonEvent> {
public:
    Action<COSTUME_TYPE> mReleased;

    /// A null card wears nothing.
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const PtrList<CostumeData>& costumes);
    void SetSpriteNameAll(string_view name);

private:
    /// The buttons, collected on first use, in child order, before any of them is hidden: button i stands for
    /// kind i + 1.
    List<Ref<UIButtonEvent>> Cells() const override;

    mutable List<Ref<UIButtonEvent>> m_uiList;
    /// The card's costumes by kind, as last shown.
    PtrList<CostumeData> m_costumeList;
    mutable bool m_isInit = false;
};

/// What each card of a deck or a room wears, a row of icons each. Taps and holds report the costume and the
/// card's index; an empty position shows no costume.
class CostumeItemUITable : public KeptCellsRow<WidgetRow<CostumeItemUI>> {
public:
    Action<Ptr<CostumeData>, int> mReleased, mHold, mReleasedOrHold;

    void SetDisp(const PtrList<CardData>& cards);
    /// By the deck's cards.
    void SetDisp(const MainDeckData& deck);
    /// By what each position's card wore when the unit was saved.
    void SetDisp(const SaveDeckData& deck);
    /// Row i shows the costumes of element i; a missing one, none.
    void SetDisp(const PtrList<IGetCostumeData>& list);

protected:
    void OnDestroy() override {
        KeptCellsRow::OnDestroy();
        mReleased = mHold = mReleasedOrHold = {};
    }
};

/// Such a row for each card of a deck or a room. The row of an empty position reports nothing.
class CostumeBaseUITable : public WidgetRow<CostumeBaseUIList> {
public:
    Action<COSTUME_TYPE, Ptr<CardData>> mReleased;

    void SetDisp(const Ptr<IDeckData>& deck);
    void SetDisp(const PtrList<CardData>& cards);
    void SetDisp(const PtrList<CoopCostumeData>& members);

private:
    /// Collected on first use, hidden rows included: row i belongs to position i.
    List<Ref<CostumeBaseUIList>> Cells() const override;
    void Report(const Ref<CostumeBaseUIList>& row, const Ptr<CardData>& card);

    mutable List<Ref<CostumeBaseUIList>> m_uiList;
    mutable bool m_isInit = false;
};

} // namespace kelm
