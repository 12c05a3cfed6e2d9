#pragma once

#include "ui/buttons/toggle_button.h"
#include "userdata/decks/deck_edit.h"

namespace kelm {

class Label;
class UIDialog;

namespace card_list {

class UnitTypeButtonUIList : public SimpleToggleButtonUIList<UNIT_TYPE> {};
class ParamTypeButtonUIList : public SimpleToggleButtonUIList<PARAM_TYPE> {};
class PositionPatternTypeButtonUIList : public SimpleToggleButtonUIList<POSITION_PATTERN_TYPE> {};

/// The choices of a recommended unit: which unit's idols, which parameter, and whether positions count.
class RecommendEditUI : public CachableBehaviour {
public:
    /// `onCompleted` gets the new choices once the player has confirmed them and the dialog has closed.
    void Open(const RecommendEditData& data, Action<RecommendEditData> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI;
    UnitTypeButtonUIList m_unitTypeButtonUIList;
    ParamTypeButtonUIList m_paramTypeButtonUIList;
    PositionPatternTypeButtonUIList m_positionPatternTypeButtonUIList;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_fadeUI, m_closeButtonUI, m_decideButtonUI,
                m_unitTypeButtonUIList, m_paramTypeButtonUIList, m_positionPatternTypeButtonUIList)
};

} // namespace card_list
} // namespace kelm
