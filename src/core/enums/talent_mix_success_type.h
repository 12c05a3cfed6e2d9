#pragma once

#include "base/enum.h"

namespace kelm {

/// The outcome of a talent mix.
KELM_ENUM(TALENT_MIX_SUCCESS_TYPE, NONE, FAILURE, NORMAL);
KELM_ENUM_COMMENTS(TALENT_MIX_SUCCESS_TYPE, "不明", "失敗", "成功");

} // namespace kelm
