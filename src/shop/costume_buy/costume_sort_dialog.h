#pragma once

#include "ui/dialogs/sort_dialog.h"
#include "userdata/shop/shop_data.h"

namespace kelm::costume_buy {

/// Sorts and filters the costumes on offer, by the parameters they raise and by the part they dress: two
/// groups of check boxes, the parameters in the frame's filters and the parts in a grid of their own.
class ShopCostumeSortDialogUI
    : public FilterPairDialogFrame<SHOP_COSTUME_PARAM_FILTER_FLAG, SHOP_COSTUME_PART_FILTER_FLAG> {
public:
    using ParamFilterButtonUIList = SimpleCheckBoxUIList<SHOP_COSTUME_PARAM_FILTER_FLAG>;
    using PartFilterButtonUIList = SimpleCheckBoxUIList<SHOP_COSTUME_PART_FILTER_FLAG>;
    class SortButtonUIList : public SimpleToggleButtonUIList<ShopCostumeSortType> {};

    /// `onCompleted` gets new data once the dialog has closed, and only if the player has decided on a
    /// change. The direction stays as it is.
    void Open(const ShopCostumeSortData& data, Action<ShopCostumeSortData> onCompleted);

private:
    void Decide(ShopCostumeSortData data, const Action<ShopCostumeSortData>& onCompleted);

    SortButtonUIList m_sortButtonUIList;
};

} // namespace kelm::costume_buy
