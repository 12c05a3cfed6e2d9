#pragma once

#include "core/enums/card_unit_filter_flag.h"
#include "core/enums/ui_label_color_type.h"
#include "core/enums/unit_type.h"
#include "master/table.h"

namespace kelm {

/// A group of idols with a name and an emblem.
KELM_TABLE(Unit, "unit", (u32, UnitId, unitId),
           (UNIT_TYPE, UnitType, unitType), // NONE gets no group in the idol list
           (string, UnitName, unitName), (CARD_UNIT_FILTER_FLAG, CardUnitFilterFlag, cardUnitFilterFlag),
           (u32, InitCharaFlag, initCharaFlag), // 1: its idols can be the first favourite
           (UI_LABEL_COLOR_TYPE, ButtonTextColor, buttonTextColor));

} // namespace kelm
