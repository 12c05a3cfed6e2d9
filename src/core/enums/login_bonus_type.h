#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whether a login bonus goes by logins, by the day of the month or by the time of day.
KELM_ENUM(LOGIN_BONUS_TYPE, NONE, COUNT, DATE, TIME, SIZEOF);
KELM_ENUM_COMMENTS(LOGIN_BONUS_TYPE, "なし", "カウント型", "カレンダー型", "タイム型");
using LoginBonusTypeUtils = SizeofEnumUtils<LOGIN_BONUS_TYPE>;
using LoginBonusTypeComparer = EnumComparer<LOGIN_BONUS_TYPE>;

} // namespace kelm
