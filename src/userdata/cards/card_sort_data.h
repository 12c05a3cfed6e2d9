#pragma once

#include "base/shared_value.h"
#include "core/enums/card_sort_type.h"
#include "core/enums/card_unit_filter_flag.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(CARD_PARAM_FILTER_FLAG, VOCAL, DANCE, STYLE);
KELM_ENUM(CARD_POSITION_FILTER_FLAG, CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE);

class CardSortData : public SortOrder<CardSortType, Ascending> {
public:
    static inline const size_t NUM_PARAM_FILTER = EnumValues<CARD_PARAM_FILTER_FLAG>().size();
    static inline const size_t NUM_POSITION_FILTER = EnumValues<CARD_POSITION_FILTER_FLAG>().size();

    CardSortData() = default;
    CardSortData(List<CARD_PARAM_FILTER_FLAG> paramFilterList,
                 List<CARD_POSITION_FILTER_FLAG> positionFilterList, CARD_UNIT_FILTER_FLAG unitFilterFlag,
                 CardSortType sortType, bool isDesc)
        : ParamFilterList(std::move(paramFilterList)), PositionFilterList(std::move(positionFilterList)),
          UnitFilterFlag(unitFilterFlag) {
        SetSortType(sortType);
        SetIsDesc(isDesc);
    }

    /// Shared by the copies of a sort state; assigning gives this one a list of its own.
    SharedValue<List<CARD_PARAM_FILTER_FLAG>> ParamFilterList;
    SharedValue<List<CARD_POSITION_FILTER_FLAG>> PositionFilterList;
    /// `NONE` lets no card through.
    CARD_UNIT_FILTER_FLAG UnitFilterFlag = CARD_UNIT_FILTER_FLAG::ALL;

    /// Takes the other's three filters, key and direction; the two lists are then shared.
    void Set(const CardSortData& other) { *this = other; }
    bool IsFilter() const override;
    void ResetFilter();
};

} // namespace kelm
