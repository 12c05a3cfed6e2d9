/*
 * Runs the dialog that sorts and filters cards. Open loads the given settings into the controls
 * and wires them, and Decide reads them back into a copy once the player confirms. Two observed
 * values drive the unit choice: which page shows, and which unit is selected. Their handlers
 * update the widgets, so Open sets the values silently and then calls those handlers itself.
 */
#include "ui/cards/card_sort_dialog.h"

#include "core/format.h"
#include "core/scene/component_utils.h"
#include "master/charas/unit.h"
#include "master/texts/system_text.h"

namespace kelm {

namespace {

// The all-stars row carries NONE, but NONE, like ALL, is named as every unit.
string NameOf(CARD_UNIT_FILTER_FLAG flag) {
    // Flags up to ALL are not looked up. A flag above it that has no unit in the table also falls
    // back to the text for all units.
    const Ptr<UnitMst> unit =
        flag > CARD_UNIT_FILTER_FLAG::ALL ? UnitTable::FindAtCardUnitFilterFlag(flag) : nullptr;
    return unit ? unit->UnitName() : ToText(SYSTEM_TEXT_ID::CARD_LIST_ALL_UNIT);
}

} // namespace

KELM_COMPONENT(CardSortDialogUI)

void CardSortDialogUI::Open(const CardSortData& data, Action<CardSortData> onCompleted) {
    Init();
    m_uiDialog->Open();
    // Set without callback because the handlers of an earlier opening may still be attached.
    m_isTop.SetValueWithoutCallback(true);
    m_selectedUnitFlag.SetValueWithoutCallback(data.UnitFilterFlag);
    // Stays false through the rest of Open, since the handler at the end is called directly and
    // not through mChanged, which would raise it.
    m_isChangedUnitFlag = false;
    m_paramFilterButtonUIList.InitSelectedList(*data.ParamFilterList);
    m_positionFilterButtonUIList.InitSelectedList(*data.PositionFilterList);
    m_sortButtonUIList.InitSelectedType(data.SortType());
    WireFrame(Weak(this, [this, data, onCompleted] { Decide(data, onCompleted); }));
    m_changeUnitButtonUI->mReleased = Weak(this, [this] { m_isTop.Not(); });
    // Leads back to the main page, and does nothing if that is already showing.
    m_unitBlockUI->mReleased = Weak(this, [this] { m_isTop.SetValueIfNotEqual(true); });
    m_isTop.mChanged = Weak(this, &CardSortDialogUI::OnChangeState);
    m_selectedUnitFlag.mChanged = Weak(this, [this] {
        m_isChangedUnitFlag = true;
        OnChangedSelectedUnitFlag();
    });
    OnChangeState();
    OnChangedSelectedUnitFlag();
    // Clearing reaches the two filter lists; the unit and the sort order are not part of it.
    WatchAllClear(Weak(this, [this](bool isAllClear) {
        m_paramFilterButtonUIList.SetIsAllClear(isAllClear);
        m_positionFilterButtonUIList.SetIsAllClear(isAllClear);
    }));
}

void CardSortDialogUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    for (const CARD_UNIT_FILTER_FLAG flag : EnumValues<CARD_UNIT_FILTER_FLAG>()) {
        // Buttons are found by the flag's name in camel case, so ALL looks for a child called
        // "All". Renaming a flag or its object breaks the pair.
        const Ref<SceneObject> child = FindSceneObjectWithLog(m_unitButtonUIParent, SnakeToUpperCamel(flag));
        const Ref<UIButtonEvent> button = child->GetComponent<UIButtonEvent>();
        // SetValue and not SetValueIfNotEqual: tapping the unit already chosen must still run the
        // handler, which returns to the main page.
        button->mReleased = Weak(this, [this, flag] { m_selectedUnitFlag.SetValue(flag); });
    }
}

void CardSortDialogUI::OnChangeState() {
    m_unitListUI->SetActive(!m_isTop.Value());
}

void CardSortDialogUI::OnChangedSelectedUnitFlag() {
    const string label = NameOf(m_selectedUnitFlag.Value());
    m_isTop.SetValueIfNotEqual(true);
    m_changeUnitButtonUI->SetText(label);
}

void CardSortDialogUI::Decide(CardSortData data, const Action<CardSortData>& onCompleted) {
    const bool isChanged = m_isChangedUnitFlag || m_paramFilterButtonUIList.IsChanged() ||
                           m_positionFilterButtonUIList.IsChanged() || m_sortButtonUIList.IsChanged();
    // Confirming without a change only closes the dialog, and the caller hears nothing.
    if (!isChanged) return m_uiDialog->Close();
    // data is a copy of what Open was given, so whatever is not overwritten here, such as the
    // direction, carries over.
    data.ParamFilterList = m_paramFilterButtonUIList.SelectedList().ToList();
    data.PositionFilterList = m_positionFilterButtonUIList.SelectedList().ToList();
    data.UnitFilterFlag = m_selectedUnitFlag.Value();
    data.SetSortType(m_sortButtonUIList.SelectedType());
    m_uiDialog->Close([onCompleted, data] { onCompleted(data); });
}

} // namespace kelm
