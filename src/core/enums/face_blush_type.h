#pragma once

#include "base/enum.h"

namespace kelm {

/// How readily a 3D idol blushes.
KELM_ENUM(FACE_BLUSH_TYPE, NORMAL, SHY);
KELM_ENUM_COMMENTS(FACE_BLUSH_TYPE, "通常", "赤面しやすい");
using FaceBlushTypeUtils = EnumUtils<FACE_BLUSH_TYPE>;
using FaceBlushTypeComparer = EnumComparer<FACE_BLUSH_TYPE>;

} // namespace kelm
