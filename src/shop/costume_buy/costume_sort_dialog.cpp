/*
 * Opens the sort dialog on the current choices and, when the player confirms a changed sort type
 * or filter, hands the caller an edited copy.
 */
#include "shop/costume_buy/costume_sort_dialog.h"

namespace kelm::costume_buy {

KELM_COMPONENT(ShopCostumeSortDialogUI)

void ShopCostumeSortDialogUI::Open(const ShopCostumeSortData& data, Action<ShopCostumeSortData> onCompleted) {
    m_uiDialog->Open();
    m_sortButtonUIList.SetSceneObject(m_sorts);
    m_sortButtonUIList.InitSelectedType(data.SortType());
    OpenFilters(*data.ParamFilterList, *data.PartFilterList,
                Weak(this, [this, data, onCompleted] { Decide(data, onCompleted); }));
}

void ShopCostumeSortDialogUI::Decide(ShopCostumeSortData data,
                                     const Action<ShopCostumeSortData>& onCompleted) {
    if (!IsFilterChanged() && !m_sortButtonUIList.IsChanged()) return m_uiDialog->Close();
    // `data` is Decide's own copy, so the caller's sort data is not edited in place.
    data.ParamFilterList = m_filterButtonUIList.SelectedList().ToList();
    data.PartFilterList = m_moreFilterButtonUIList.SelectedList().ToList();
    data.SetSortType(m_sortButtonUIList.SelectedType());
    // The callback holds its own copies, since Decide returns before the close has finished.
    m_uiDialog->Close([onCompleted, data] { onCompleted(data); });
}

} // namespace kelm::costume_buy
