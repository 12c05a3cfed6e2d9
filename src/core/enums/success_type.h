#pragma once

#include "base/enum.h"

namespace kelm {

/// How well a lesson went.
KELM_ENUM(SUCCESS_TYPE, NONE, FAILURE, NORMAL, GREAT);
KELM_ENUM_COMMENTS(SUCCESS_TYPE, "不明", "失敗", "成功", "大成功");
using SuccessTypeUtils = EnumUtils<SUCCESS_TYPE>;
using SuccessTypeComparer = EnumComparer<SUCCESS_TYPE>;

} // namespace kelm
