/*
 * Sets the arrangement, pivot and cell size of the bar's grid before `Reposition`, which places
 * the tabs by them.
 */
#include "ui/buttons/tab_button_base.h"

#include "platform/widgets/grid.h"

namespace kelm {

KELM_COMPONENT(UITabButtonBase)

void UITabButtonBase::DoApply() {
    const Ref<Grid> grid = GetComponent<Grid>();
    grid->SetArrangement(Grid::Arrangement::Horizontal);
    grid->SetPivot(Pivot::Left);
    grid->SetCellSize({166, 0});
    grid->Reposition();
}

} // namespace kelm
