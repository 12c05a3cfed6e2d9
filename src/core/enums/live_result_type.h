#pragma once

#include "base/enum.h"

namespace kelm {

/// How a live against a rival ended.
KELM_ENUM(LIVE_RESULT_TYPE, NONE, WIN, LOSE, DRAW);
KELM_ENUM_COMMENTS(LIVE_RESULT_TYPE, "なし", "勝利", "敗北", "引き分け");
using LiveResultTypeUtils = EnumUtils<LIVE_RESULT_TYPE>;
using LiveResultTypeComparer = EnumComparer<LIVE_RESULT_TYPE>;

} // namespace kelm
