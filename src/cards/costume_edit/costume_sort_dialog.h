#pragma once

#include "ui/dialogs/sort_dialog.h"
#include "userdata/cards/costume_data.h"

namespace kelm::costume_edit {

/// Filters the idol's costumes by the parameters they raise and by whether she has mastered them. The list
/// keeps its id order, so there is nothing to sort by.
class CostumeSortDialogUI : public FilterPairDialogFrame<COSTUME_PARAM_FILTER_FLAG, COSTUME_EXP_FILTER_FLAG> {
public:
    /// The frame's two groups of check boxes: what a costume raises, and whether it is mastered.
    using ParamFilterButtonUIList = SimpleCheckBoxUIList<COSTUME_PARAM_FILTER_FLAG>;
    using NewFilterButtonUIList = SimpleCheckBoxUIList<COSTUME_EXP_FILTER_FLAG>;

    /// `onCompleted` gets the ticked filters, sort type 0 and the direction of `data`, once the dialog has
    /// closed; a decide that changed no box only closes it.
    void Open(const CostumeSortData& data, Action<CostumeSortData> onCompleted);
};

} // namespace kelm::costume_edit
