#include "ui/cards/card_sort_dialog.h"

#include "master/charas/unit.h"
#include "master/texts/system_text.h"

namespace kelm {

namespace {

string NameOf(CARD_UNIT_FILTER_FLAG flag) {
    const Ptr<UnitMst> unit =
        flag > CARD_UNIT_FILTER_FLAG::ALL ? UnitTable::FindAtCardUnitFilterFlag(flag) : nullptr;
    return unit ? unit->UnitName : ToText(SYSTEM_TEXT_ID::CARD_LIST_ALL_UNIT);
}

} // namespace

KELM_COMPONENT(CardSortDialogUI)

void CardSortDialogUI::Open(const CardSortData& data, Action<CardSortData> onCompleted) {
    m_paramFilterButtonUIList.SetSceneObject(m_filters);
    m_paramFilterButtonUIList.InitSelectedList(data.ParamFilterList);
    m_positionFilterButtonUIList.SetSceneObject(m_positionFilters);
    m_positionFilterButtonUIList.InitSelectedList(data.PositionFilterList);
    m_sortButtonUIList.SetSceneObject(m_sorts);
    m_sortButtonUIList.InitSelectedType(data.SortType());
    BindUnitPage();
    SelectUnit(data.UnitFilterFlag);
    m_isChangedUnitFlag = false;

    OpenFrame(Weak(this, [this, data, onCompleted] { Decide(data, onCompleted); }),
              Weak(this, [this](bool isAllClear) {
                  m_paramFilterButtonUIList.SetIsAllClear(isAllClear);
                  m_positionFilterButtonUIList.SetIsAllClear(isAllClear);
              }));
}

void CardSortDialogUI::BindUnitPage() {
    m_changeUnitButtonUI->mReleased =
        Weak(this, [this] { m_unitListUI->SetActive(!m_unitListUI->IsActiveSelf()); });
    m_unitBlockUI->mReleased = Weak(this, [this] { m_unitListUI->SetActive(false); });

    // The buttons stand in the enum's order. NONE, which lets no card through, has none.
    int value = static_cast<int>(CARD_UNIT_FILTER_FLAG::ALL);
    for (const Ref<UIButtonEvent>& button :
         m_unitButtonUIParent->GetComponentsInChildren<UIButtonEvent>(true)) {
        const auto flag = static_cast<CARD_UNIT_FILTER_FLAG>(value++);
        button->SetText(NameOf(flag));
        button->mReleased = Weak(this, [this, flag] { SelectUnit(flag); });
    }
}

void CardSortDialogUI::SelectUnit(CARD_UNIT_FILTER_FLAG unit) {
    m_selectedUnitFlag = unit;
    m_isChangedUnitFlag = true;
    m_changeUnitButtonUI->SetText(NameOf(unit));
    m_unitListUI->SetActive(false);
}

void CardSortDialogUI::Decide(CardSortData data, const Action<CardSortData>& onCompleted) {
    const bool isChanged = m_isChangedUnitFlag || m_paramFilterButtonUIList.IsChanged() ||
                           m_positionFilterButtonUIList.IsChanged() || m_sortButtonUIList.IsChanged();
    if (!isChanged) return m_uiDialog->Close();
    data.ParamFilterList = m_paramFilterButtonUIList.SelectedList();
    data.PositionFilterList = m_positionFilterButtonUIList.SelectedList();
    data.UnitFilterFlag = m_selectedUnitFlag;
    data.SetSortType(m_sortButtonUIList.SelectedType());
    m_uiDialog->Close([onCompleted, data] { onCompleted(data); });
}

} // namespace kelm
