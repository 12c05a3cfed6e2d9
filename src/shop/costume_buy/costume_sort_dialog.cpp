#include "shop/costume_buy/costume_sort_dialog.h"

namespace kelm::costume_buy {

KELM_COMPONENT(ShopCostumeSortDialogUI)

void ShopCostumeSortDialogUI::Open(const ShopCostumeSortData& data, Action<ShopCostumeSortData> onCompleted) {
    m_paramFilterButtonUIList.SetSceneObject(m_filters);
    m_paramFilterButtonUIList.InitSelectedList(data.ParamFilterList);
    m_partFilterButtonUIList.SetSceneObject(m_partFilters);
    m_partFilterButtonUIList.InitSelectedList(data.PartFilterList);
    m_sortButtonUIList.SetSceneObject(m_sorts);
    m_sortButtonUIList.InitSelectedType(data.SortType());
    OpenFrame(Weak(this, [this, data, onCompleted] { Decide(data, onCompleted); }),
              Weak(this, [this](bool isAllClear) {
                  m_paramFilterButtonUIList.SetIsAllClear(isAllClear);
                  m_partFilterButtonUIList.SetIsAllClear(isAllClear);
              }));
}

void ShopCostumeSortDialogUI::Decide(ShopCostumeSortData data,
                                     const Action<ShopCostumeSortData>& onCompleted) {
    const bool isChanged = m_paramFilterButtonUIList.IsChanged() || m_partFilterButtonUIList.IsChanged() ||
                           m_sortButtonUIList.IsChanged();
    if (!isChanged) return m_uiDialog->Close();
    data.ParamFilterList = m_paramFilterButtonUIList.SelectedList();
    data.PartFilterList = m_partFilterButtonUIList.SelectedList();
    data.SetSortType(m_sortButtonUIList.SelectedType());
    m_uiDialog->Close([onCompleted, data] { onCompleted(data); });
}

} // namespace kelm::costume_buy
