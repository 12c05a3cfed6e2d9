#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whether a campus area can be visited.
KELM_ENUM(AREA_STATUS, NONE, OPEN, CLOSE, HIDE, SIZEOF);
KELM_ENUM_COMMENTS(AREA_STATUS, "", "解放中", "閉鎖中", "非表示");
using AreaStatusUtils = SizeofEnumUtils<AREA_STATUS>;
using AreaStatusComparer = EnumComparer<AREA_STATUS>;

} // namespace kelm
