#pragma once

#include "core/selectable.h"
#include "ui/dialogs/sort_dialog.h"
#include "userdata/cards/card_sort_data.h"

namespace kelm {

/// Sorts and filters a list of cards: the `CardSortDialog` piece. The unit is chosen on a page of its own.
class CardSortDialogUI : public SortDialogFrame {
public:
    class ParamFilterButtonUIList : public SimpleCheckBoxUIList<CARD_PARAM_FILTER_FLAG> {};
    class PositionFilterButtonUIList : public SimpleCheckBoxUIList<CARD_POSITION_FILTER_FLAG> {};
    class SortButtonUIList : public SimpleToggleButtonUIList<CardSortType> {};

    /// `onCompleted` gets new data once the dialog has closed, and only if the player has decided on a
    /// change. The direction stays as it is.
    void Open(const CardSortData& data, Action<CardSortData> onCompleted);

protected:
    void OnDestroy() override { m_selectedUnitFlag.Dispose(); }

private:
    /// Wires the unit buttons, once.
    void Init();
    void OnChangeState();
    void OnChangedSelectedUnitFlag();
    void Decide(CardSortData data, const Action<CardSortData>& onCompleted);

    ParamFilterButtonUIList m_paramFilterButtonUIList;
    PositionFilterButtonUIList m_positionFilterButtonUIList;
    Ref<UIButtonEvent> m_changeUnitButtonUI;
    SortButtonUIList m_sortButtonUIList;
    Ref<SceneObject> m_unitListUI;
    Ref<SceneObject> m_unitButtonUIParent;
    Ref<UIButtonEvent> m_unitBlockUI;
    /// True while the main page shows, false while the unit page does.
    SelectableBool m_isTop{false};
    Selectable<CARD_UNIT_FILTER_FLAG> m_selectedUnitFlag{CARD_UNIT_FILTER_FLAG::NONE};
    bool m_isInit = false;
    /// A unit button has been tapped since the dialog opened, even the one already chosen.
    bool m_isChangedUnitFlag = false;
    KELM_MORE_FIELDS(SortDialogFrame, m_paramFilterButtonUIList, m_positionFilterButtonUIList,
                     m_changeUnitButtonUI, m_sortButtonUIList, m_unitListUI, m_unitButtonUIParent,
                     m_unitBlockUI)
};

} // namespace kelm
