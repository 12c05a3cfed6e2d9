#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The size class of a stage.
KELM_ENUM(STAGE_SCALE_TYPE, SMALL, MIDDLE, LARGE, SIZEOF);
KELM_ENUM_COMMENTS(STAGE_SCALE_TYPE, "小", "中", "大");

using StageScaleTypeUtils = SizeofEnumUtils<STAGE_SCALE_TYPE>;
using StageScaleTypeComparer = EnumComparer<STAGE_SCALE_TYPE>;

} // namespace kelm
