#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How a live against a rival ended.
KELM_ENUM(LIVE_RESULT_TYPE, NONE, WIN, LOSE, DRAW, SIZEOF);
KELM_ENUM_COMMENTS(LIVE_RESULT_TYPE, "なし", "勝利", "敗北", "引き分け");
using LiveResultTypeUtils = SizeofEnumUtils<LIVE_RESULT_TYPE>;
using LiveResultTypeComparer = EnumComparer<LIVE_RESULT_TYPE>;

} // namespace kelm
