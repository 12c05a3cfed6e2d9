#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How well a lesson went.
KELM_ENUM(SUCCESS_TYPE, NONE, FAILURE, NORMAL, GREAT, SIZEOF);
KELM_ENUM_COMMENTS(SUCCESS_TYPE, "不明", "失敗", "成功", "大成功");
using SuccessTypeUtils = SizeofEnumUtils<SUCCESS_TYPE>;
using SuccessTypeComparer = EnumComparer<SUCCESS_TYPE>;

} // namespace kelm
