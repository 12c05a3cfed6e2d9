#pragma once

#include "base/enum.h"

namespace kelm {

/// How well an expedition went.
KELM_ENUM(EXPEDITION_SUCCESS_TYPE, NONE, NORMAL, GREAT);
KELM_ENUM_COMMENTS(EXPEDITION_SUCCESS_TYPE, "不明", "成功", "大成功");
using ExpeditionSuccessTypeUtils = EnumUtils<EXPEDITION_SUCCESS_TYPE>;
using ExpeditionSuccessTypeComparer = EnumComparer<EXPEDITION_SUCCESS_TYPE>;

} // namespace kelm
