#pragma once

#include "base/enum.h"

namespace kelm {

/// Whether a campus area can be visited.
KELM_ENUM(AREA_STATUS, NONE, OPEN, CLOSE, HIDE);
KELM_ENUM_COMMENTS(AREA_STATUS, "", "解放中", "閉鎖中", "非表示");
using AreaStatusUtils = EnumUtils<AREA_STATUS>;
using AreaStatusComparer = EnumComparer<AREA_STATUS>;

} // namespace kelm
