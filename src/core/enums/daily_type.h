#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// A day of the week.
KELM_ENUM(DAILY_TYPE, NONE, SUN, MON, TUE, WED, THU, FRI, SAT, SIZEOF);
KELM_ENUM_COMMENTS(DAILY_TYPE, "不明", "日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜");
using DailyTypeUtils = SizeofEnumUtils<DAILY_TYPE>;
using DailyTypeComparer = EnumComparer<DAILY_TYPE>;

} // namespace kelm
