/*
 * Shows the costume filters for ticking and hands a changed choice back to the caller as a new
 * CostumeSortData.
 */
#include "cards/costume_edit/costume_sort_dialog.h"

namespace kelm::costume_edit {

KELM_COMPONENT(CostumeSortDialogUI)

void CostumeSortDialogUI::Open(const CostumeSortData& data, Action<CostumeSortData> onCompleted) {
    OpenFilters(*data.ParamFilterList, *data.ExpFilterList, Weak(this, [this, data, onCompleted] {
        if (!IsFilterChanged()) return m_uiDialog->Close();
        CostumeSortData decided;
        decided.ParamFilterList = m_filterButtonUIList.SelectedList().ToList();
        decided.ExpFilterList = m_moreFilterButtonUIList.SelectedList().ToList();
        decided.SetIsDesc(data.IsDesc());
        // `decided` is captured by copy because the callback may run after this handler has
        // returned.
        m_uiDialog->Close([onCompleted, decided] { onCompleted(decided); });
    }));
}

} // namespace kelm::costume_edit
