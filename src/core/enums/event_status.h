#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The stage of an event, a ranking or an election. CALC: closed and being tallied.
KELM_ENUM(EVENT_STATUS, NONE, RUNNING, CALC, RESULT, END, SIZEOF);
KELM_ENUM_COMMENTS(EVENT_STATUS, "", "開催中", "集計中", "結果表示", "終了");
using EventStatusUtils = SizeofEnumUtils<EVENT_STATUS>;
using EventStatusComparer = EnumComparer<EVENT_STATUS>;

namespace EventStatusExt {

/// Whether the menu entry of an election in this stage is open.
constexpr bool CanOpen(EVENT_STATUS status) {
    return status == EVENT_STATUS::RUNNING || status == EVENT_STATUS::CALC || status == EVENT_STATUS::END;
}

} // namespace EventStatusExt

} // namespace kelm
