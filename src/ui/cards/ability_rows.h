#pragma once

#include "ui/cards/widget_row.h"
#include "ui/icons/skill_icon.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class CoopAbilityData;
class IDeckData;
class IGetAbilityData;
class MainDeckData;
class SaveDeckData;

/// The icons of a card's abilities, by slot: the `AbilityIconRow` piece.
class AbilityIconUIList : public KeptCellsRow<IconRow<UIAbilityIcon, Ptr<AbilityData>>> {
public:
    /// With `isPlay`, and if the list is longer than the one shown before, the icons that have changed pop.
    /// Null entries are empty positions.
    void SetDisp(const PtrList<AbilityData>& abilities, bool isPlay = false);
    void SetDisp(const Ptr<CardData>& card, bool isPlay = false);
    /// For a card that is not the player's own: its abilities at level 1.
    void SetDispFromMst(const Ptr<CardData>& card);
    void SetLevelActive(bool isActive);

private:
    PtrList<AbilityData> m_list, m_prevList;
    bool m_isLevelActive = false;
};

/// One card's abilities in a table of a deck or a room: icon i shows ability i, if any, and takes taps by the
/// row's gate.
class AbilityItemUI : public ShownCellsRow<IconRow<UIAbilityIcon, Ptr<AbilityData>>> {
public:
    /// None carries nothing.
    void SetDisp(const Ptr<IGetAbilityData>& data);
    void SetLevelActive(bool isActive);
};

/// The frames of a card's open ability slots: the `AbilitySlotRow` piece, which lies under the icons.
class AbilityBaseUIList : public KeptCellsRow<WidgetRow<UIButtonEvent>> {
public:
    Action<> mReleased;

    /// A null card has no slots.
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const Ptr<CardData>& card, const PtrList<AbilityMst>& abilities);
    void SetSpriteNameAll(string_view name);

protected:
    void OnDestroy() override {
        KeptCellsRow::OnDestroy();
        mReleased = {};
    }

private:
    Ptr<CardData> m_data;
    PtrList<AbilityMst> m_abilityMstList;
};

/// The abilities of each card of a deck or a room, a row of icons each. A tap reports the card's index, a
/// hold the ability too.
class AbilityItemUITable : public KeptCellsRow<WidgetRow<AbilityItemUI>> {
public:
    Action<int> mReleased;
    Action<Ptr<AbilityData>, int> mHold, mReleasedOrHold;

    void SetDisp(const PtrList<CardData>& cards);
    /// By the deck's cards.
    void SetDisp(const MainDeckData& deck);
    /// By what each position's card carried when the unit was saved.
    void SetDisp(const SaveDeckData& deck);
    /// Row i shows the abilities of element i; a missing one, none.
    void SetDisp(const PtrList<IGetAbilityData>& list);

protected:
    void OnDestroy() override {
        KeptCellsRow::OnDestroy();
        mReleased = {};
        mHold = mReleasedOrHold = {};
    }
};

/// Such a row for each card of a deck or a room.
class AbilityBaseUITable : public KeptCellsRow<WidgetRow<AbilityBaseUIList>> {
public:
    Action<Ptr<CardData>> mReleased;

    void SetDisp(const Ptr<IDeckData>& deck);
    void SetDisp(const PtrList<CardData>& cards);
    /// Row i shows the card of member i with the ability rows the member gives.
    void SetDisp(const PtrList<CoopAbilityData>& members);

protected:
    void OnDestroy() override {
        KeptCellsRow::OnDestroy();
        mReleased = {};
    }

private:
    /// Row i shows `card` with `abilities` and reports `card` when tapped.
    void SetRow(const Ref<AbilityBaseUIList>& row, const Ptr<CardData>& card,
                const PtrList<AbilityMst>& abilities);
};

} // namespace kelm
