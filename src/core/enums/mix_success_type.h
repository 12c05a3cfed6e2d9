#pragma once

#include "base/enum.h"

namespace kelm {

/// The outcome of a card mix.
KELM_ENUM(MIX_SUCCESS_TYPE, NONE, NORMAL, GREAT);
KELM_ENUM_COMMENTS(MIX_SUCCESS_TYPE, "不明", "成功", "大成功");

} // namespace kelm
