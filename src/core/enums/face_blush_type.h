#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How readily a 3D idol blushes.
KELM_ENUM(FACE_BLUSH_TYPE, NORMAL, SHY, SIZEOF);
KELM_ENUM_COMMENTS(FACE_BLUSH_TYPE, "通常", "赤面しやすい");
using FaceBlushTypeUtils = SizeofEnumUtils<FACE_BLUSH_TYPE>;
using FaceBlushTypeComparer = EnumComparer<FACE_BLUSH_TYPE>;

} // namespace kelm
